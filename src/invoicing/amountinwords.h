#pragma once

#include <QString>

// The total to pay in French words with the currency names, as the invoice states it:
// "Vingt et Un Dinars 00 Cts". The centimes stay in figures and the spaces the pieces
// produce are kept as they are (" Mille  Cent Quatre Vingt Dix Dinars 00 Cts").
// A negative amount, or one of a thousand milliards or more, has no words: the text is empty.
QString amountInWords(qint64 hundredths);
