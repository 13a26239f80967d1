#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// Stores a new access code, in one transaction, where the next start reads it (FParam: the row's
// code is replaced, or the default row is written with it when the table is empty) and in
// FparamU. Returns false when storage refused (already reported): then neither changed.
bool storeAccessCode(const QString &code);

// The management parameters: access code, initial balances, default VAT rate and payment modes.
class ParametersWindow : public QDialog {
    Q_OBJECT
public:
    explicit ParametersWindow(QWidget *parent = nullptr);

    void showParameters();
    void saveParameters();

    QLineEdit *oldCodeEdit;
    QLineEdit *newCodeEdit;
    QLineEdit *cashEdit;
    QLineEdit *bankEdit;
    QLineEdit *oldRateEdit;
    QLineEdit *newRateEdit;
    QComboBox *receptionModeBox;
    QComboBox *invoiceModeBox;
    QPushButton *saveButton;
    QPushButton *doneButton;

private:
    void buildControls();
};

// Built anew at each opening; the screen makes no difference.
void openParametersWindow(int screen);
