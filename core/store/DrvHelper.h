// Access to the keyed question bank: the connection and the two convenience calls.
#pragma once

#include "core/store/DrvError.h"
#include "core/store/ResultTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

struct sqlite3;

QString BankFileName();
QString BankPassPhrase();
QString AppFilePath(const QString& name);

// Joins statement fragments, each followed by CR LF, into one statement text.
QString SqlText(std::initializer_list<QString> fragments);
QString SqlText(const QStringList& fragments);

class BankConnection {
  public:
    BankConnection(const QString& path, const QString& passPhrase);
    ~BankConnection();
    BankConnection(const BankConnection&) = delete;
    BankConnection& operator=(const BankConnection&) = delete;

    ResultTable Query(const QString& sql);
    void Exec(const QString& sql);
    // The number of rows the last finished insert, update or delete changed.
    int ChangedRows() const;
    void UpdateBlob(const QString& sql, const QByteArray& bytes);
    // Runs one statement binding the values in order to its "?" parameters (the bank builder's bulk insert).
    void ExecWithValues(const QString& sql, const QVariantList& values);
    void Close();
    // Copies the whole database into `target` with SQLite's online backup (both keyed with the same key).
    void CopyInto(BankConnection& target);
    QString path() const { return m_path; }
    // How long a statement waits for another program's lock before it fails with SQLITE_BUSY.
    void SetBusyTimeout(int milliseconds);

  private:
    int lastErrorCode() const;
    struct sqlite3_stmt* prepare(const QString& sql, const QString& failureText);
    QString details(const QString& base, const QString& sql) const;
    void stepToDone(struct sqlite3_stmt* stmt, const QString& sql);

    QString m_path;
    sqlite3* m_db = nullptr;
};

// Opens the bank, runs one query and closes it; errors reach the caller.
ResultTable DrvQuery(const QString& sql);
// Opens the bank and runs one statement; a failing statement is reported and gives false.
bool DrvExec(const QString& sql);

// The statement as an error message shows it: its first kShownStatementLength characters and "…" when
// it is longer.
constexpr int kShownStatementLength = 500;
QString StatementShownInMessage(const QString& sql);
// The same, giving the number of rows the statement changed, or -1 when it failed (reported as above).
int DrvExecChanges(const QString& sql);

// The windows install how a failed DrvExec statement is shown; by default nothing is shown.
using DrvExecReporter = std::function<void(const QString& message)>;
void SetDrvExecReporter(DrvExecReporter reporter);
// Reports a failed statement run outside DrvExec (on a connection of its own) the same way.
void ReportDrvExecFailure(const QString& message);

// Opens the bank of the current folder on a helper thread, so that deriving the key (tens of milliseconds)
// overlaps building the windows; the first statement waits for it and keeps the connection. Still one keyed
// open. Without a bank file nothing is started.
void StartBankWarmUp();

// Drops the kept connection so that the next statement opens the bank afresh.
void DrvForgetConnection();

QString SqliteResultDescription(int code);
