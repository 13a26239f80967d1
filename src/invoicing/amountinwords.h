#pragma once

#include <QString>

// The total to pay in French words with the currency names, as the invoice states it:
// "Vingt et Un Dinars 00 Cts". The centimes stay in figures and the spaces the pieces
// produce are kept as they are (" Mille  Cent Quatre Vingt Dix Dinars 00 Cts").
// A negative amount has no words (the text is empty); one of a thousand milliards or more has
// its cents alone (" Dinars 50 Cts").
QString amountInWords(qint64 hundredths);
