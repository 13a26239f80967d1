/*
 * Works out the cash and bank positions straight from the stored tables, for comparison with what
 * the treasury window shows. The constructor prepares six statements once, and every call of
 * figures() runs each of them once and resets it for the next call. Each statement returns two
 * sums. Sales invoices and client payments count as receipts, and receptions and supplier payments
 * count as expenses. The cash and bank journals add their own positive amounts. The initial
 * balances come from the shared values, and every figure is returned as formatted text.
 */
#include "positionslimit.h"

#include "common/conversions.h"
#include "common/sharedvalues.h"

// For the four document tables, column 0 sums the 'ESPECE' amounts (cash) and column 1 sums the
// other modes (bank). Invoices and receptions marked 'A TERME' fall into neither column. For the
// two journals, column 0 sums positive receipts and column 1 sums positive expenses.
PositionsLimit::PositionsLimit(const BenchContext &context)
    : m_invoices(context.limitFile(Db::facv).prepare(
        "select sum(case when modep='ESPECE' then ttc end), sum(case when modep<>'ESPECE' and modep<>'A TERME' "
        "then ttc end) from facv where statut='1'"))
    , m_receptions(context.limitFile(Db::br).prepare(
          "select sum(case when modep='ESPECE' then ttc end), sum(case when modep<>'ESPECE' and modep<>'A TERME' "
          "then ttc end) from fbr"))
    , m_cash(context.limitFile(Db::caisse)
                 .prepare("select sum(case when rec>0 then rec end), sum(case when dep>0 then dep end) from fcaisse"))
    , m_bank(context.limitFile(Db::bank).prepare(
          "select sum(case when rec>0 then rec end), sum(case when dep>0 then dep end) from fbank"))
    , m_clients(context.limitFile(Db::verclient)
                    .prepare("select sum(case when modep='ESPECE' then mnt end), sum(case when modep<>'ESPECE' "
                             "then mnt end) from fverclient"))
    , m_suppliers(context.limitFile(Db::verFour)
                      .prepare("select sum(case when modep='ESPECE' then mnt end), sum(case when modep<>'ESPECE' "
                               "then mnt end) from fverfour"))
{ }

std::array<QString, 8> PositionsLimit::figures()
{
    // Both accounts start at zero and collect integer sums across every statement of one call.
    struct Account {
        qint64 receipts = 0;
        qint64 expenses = 0;
    } cash, bank;
    // Routes a document statement's two columns: column 0 goes to cash and column 1 to bank, on
    // the receipts side or the expenses side as the flag says. The reset lets the next call run
    // the statement again.
    const auto add = [&](DirectStatement &statement, bool receipts) {
        if (statement.next()) {
            (receipts ? cash.receipts : cash.expenses) += statement.integer(0);
            (receipts ? bank.receipts : bank.expenses) += statement.integer(1);
        }
        statement.reset();
    };
    add(m_invoices, true);
    add(m_receptions, false);
    add(m_clients, true);
    add(m_suppliers, false);
    // Each journal belongs to a single account, so its two columns are that account's receipts and
    // expenses.
    for (const auto &[statement, account] : {std::pair{&m_cash, &cash}, std::pair{&m_bank, &bank}}) {
        if (statement->next()) {
            account->receipts += statement->integer(0);
            account->expenses += statement->integer(1);
        }
        statement->reset();
    }
    const QString &cashInitial = sharedValues().initialCashBalance;
    const QString &bankInitial = sharedValues().initialBankBalance;
    // Each balance is the initial balance converted to an integer, plus receipts, minus expenses.
    // For example, 100000 + 50000 - 20000 gives 130000.
    return {formatAmount(cashInitial), formatAmount(cash.receipts), formatAmount(cash.expenses),
        formatAmount(toInteger(cashInitial) + cash.receipts - cash.expenses), formatAmount(bankInitial),
        formatAmount(bank.receipts), formatAmount(bank.expenses),
        formatAmount(toInteger(bankInitial) + bank.receipts - bank.expenses)};
}
