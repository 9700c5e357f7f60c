// Access to the keyed question bank: connection, in-memory result table and the two convenience calls.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

struct sqlite3;

// Every failure of the bank layer is this one exception type carrying the user-facing message.
class DrvError : public std::runtime_error {
  public:
    explicit DrvError(const QString& message);
    QString message() const { return m_message; }

  private:
    QString m_message;
};

QString BankFileName();
QString BankPassPhrase();
QString AppFilePath(const QString& name);

// Joins statement fragments, each followed by CR LF, into one statement text.
QString SqlText(std::initializer_list<QString> fragments);
QString SqlText(const QStringList& fragments);

class ResultTable {
  public:
    enum class Kind { Integer, Real, Text, Bytes, Date };

    int RowCount() const { return m_rowCount; }
    int ColumnCount() const { return int(m_names.size()); }
    bool Eof() const { return m_cursor >= m_rowCount; }
    bool Next();
    int FieldIndex(const QString& name) const;
    QString FieldValue(const QString& name) const;
    QString FieldValueAt(int column) const;
    // The blob of the current row; an empty array stands for "no stream" (NULL or empty blob).
    QByteArray BlobStream(int column) const;
    QString ColumnName(int column) const { return m_names.at(column); }

  private:
    friend class BankConnection;
    const QVariant& cell(int column) const;
    void checkNotEof() const;

    int m_rowCount = 0;
    int m_cursor = 0;
    QStringList m_names; // upper case
    std::vector<Kind> m_kinds;
    std::vector<QVariant> m_cells; // row-major; an invalid QVariant is SQL NULL
};

class BankConnection {
  public:
    BankConnection(const QString& path, const QString& passPhrase);
    ~BankConnection();
    BankConnection(const BankConnection&) = delete;
    BankConnection& operator=(const BankConnection&) = delete;

    ResultTable Query(const QString& sql);
    void Exec(const QString& sql);
    void UpdateBlob(const QString& sql, const QByteArray& bytes);
    // Runs one statement binding the values in order to its "?" parameters (the bank builder's bulk insert).
    void ExecWithValues(const QString& sql, const QVariantList& values);
    void Close();
    QString path() const { return m_path; }

  private:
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

// The windows install how a failed DrvExec statement is shown; by default nothing is shown.
using DrvExecReporter = std::function<void(const QString& message)>;
void SetDrvExecReporter(DrvExecReporter reporter);

// Drops the kept connection so that the next statement opens the bank afresh.
void DrvForgetConnection();

QString SqliteResultDescription(int code);
