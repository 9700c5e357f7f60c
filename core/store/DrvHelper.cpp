#include "core/store/DrvHelper.h"

#include "core/store/SqlCipher.h"

#include <QDir>
#include <QFileInfo>
#include <future>
#include <memory>
#include <sys/stat.h>

namespace {

// Default of the bank key; OSTREL_BANK_KEY replaces it (the shipped bank is built with the same value).
const char kDefaultBankPassPhrase[] = "Ostrel/Driver.dll#keyed-bank:km1+km4@theory-trainer";

DrvExecReporter& execReporter() {
    static DrvExecReporter reporter;
    return reporter;
}

ResultTable::Kind kindFromDeclaredType(const char* declared, int storageClass) {
    using Kind = ResultTable::Kind;
    if (!declared) {
        switch (storageClass) {
        case SQLITE_INTEGER:
            return Kind::Integer;
        case SQLITE_FLOAT:
            return Kind::Real;
        case SQLITE_BLOB:
            return Kind::Bytes;
        case SQLITE_NULL:
            return Kind::Date; // read as empty text in every row
        default:
            return Kind::Text;
        }
    }
    const QString type = QString::fromUtf8(declared).toUpper();
    if (type == "INTEGER" || type == "BOOLEAN")
        return Kind::Integer;
    if (type == "NUMERIC" || type == "FLOAT" || type == "DOUBLE" || type == "REAL")
        return Kind::Real;
    if (type == "BLOB")
        return Kind::Bytes;
    if (type == "DATE" || type == "DATETIME")
        return Kind::Date;
    return Kind::Text;
}

QVariant readCell(sqlite3_stmt* stmt, int column, ResultTable::Kind kind) {
    using Kind = ResultTable::Kind;
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return {};
    switch (kind) {
    case Kind::Integer:
        return QVariant(qint64(sqlite3_column_int64(stmt, column)));
    case Kind::Real:
        return QVariant(sqlite3_column_double(stmt, column));
    case Kind::Bytes: {
        const int size = sqlite3_column_bytes(stmt, column);
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        return QVariant(size > 0 ? QByteArray(data, size) : QByteArray());
    }
    default: {
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(stmt, column));
        const int bytes = sqlite3_column_bytes16(stmt, column);
        return QVariant(QString::fromUtf16(text, bytes / 2));
    }
    }
}

// The kept connection: reused while the bank file at the bank path is the same file, so that a bank
// replaced by another program is opened afresh. SQLite itself sees changes made in place.
struct KeptConnection {
    QString path;
    QString passPhrase;
    dev_t device = 0;
    ino_t inode = 0;
    std::unique_ptr<BankConnection> connection;
    // A connection being opened on a helper thread at start (see StartBankWarmUp), with what it was opened
    // for; the first statement takes it over when it still names the same bank.
    std::future<std::unique_ptr<BankConnection>> warming;
    QString warmPath, warmPassPhrase;
    dev_t warmDevice = 0;
    ino_t warmInode = 0;
};

KeptConnection& kept() {
    static KeptConnection k;
    return k;
}

bool fileIdentity(const QString& path, dev_t& device, ino_t& inode, off_t& size) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    device = st.st_dev;
    inode = st.st_ino;
    size = st.st_size;
    return true;
}

// SQLite takes an empty file for a new database and would answer with "no such table"; it is no bank.
[[noreturn]] void throwEmptyBank(const QString& path) {
    throw DrvError(QStringLiteral("无法打开题库文件“%1”：文件是空的，不是题库。请换回完好的题库文件。")
                       .arg(QDir::toNativeSeparators(path)),
                   SQLITE_NOTADB);
}

// Joins the start-up thread, if one ran, and keeps its connection.
void adoptWarmConnection(KeptConnection& k) {
    if (!k.warming.valid())
        return;
    std::unique_ptr<BankConnection> warm = k.warming.get();
    if (!warm || k.connection)
        return;
    k.connection = std::move(warm);
    k.path = k.warmPath;
    k.passPhrase = k.warmPassPhrase;
    k.device = k.warmDevice;
    k.inode = k.warmInode;
}

BankConnection& bankConnection() {
    KeptConnection& k = kept();
    const QString path = AppFilePath(BankFileName());
    const QString passPhrase = BankPassPhrase();
    dev_t device;
    ino_t inode;
    off_t size;
    if (!fileIdentity(path, device, inode, size)) {
        k.connection.reset();
        throw DrvError(QStringLiteral("找不到题库文件“%1”（文件夹：%2）")
                           .arg(BankFileName(), QDir::toNativeSeparators(QDir::currentPath())));
    }
    if (size == 0) {
        k.connection.reset();
        throwEmptyBank(path);
    }
    adoptWarmConnection(k);
    const bool same = k.connection && k.path == path && k.passPhrase == passPhrase && k.device == device &&
                      k.inode == inode;
    if (!same) {
        k.connection.reset();
        k.connection = std::make_unique<BankConnection>(path, passPhrase);
        k.path = path;
        k.passPhrase = passPhrase;
        k.device = device;
        k.inode = inode;
    }
    return *k.connection;
}

} // namespace

DrvError::DrvError(const QString& message, int code)
    : std::runtime_error(message.toStdString()), m_message(message), m_code(code) {}

void StartBankWarmUp() {
    KeptConnection& k = kept();
    if (k.warming.valid() || k.connection)
        return;
    const QString path = AppFilePath(BankFileName());
    off_t size = 0;
    if (!fileIdentity(path, k.warmDevice, k.warmInode, size) || size == 0)
        return; // the first statement reports it
    k.warmPath = path;
    k.warmPassPhrase = BankPassPhrase();
    k.warming = std::async(std::launch::async, [path, passPhrase = k.warmPassPhrase] {
        try {
            auto connection = std::make_unique<BankConnection>(path, passPhrase);
            connection->Query(QStringLiteral("select count(*) from sqlite_master")); // derives the key
            return connection;
        } catch (const DrvError&) {
            return std::unique_ptr<BankConnection>(); // the first statement opens it again and reports
        }
    });
}

QString BankFileName() {
    return QStringLiteral("Driver.dll");
}

QString BankPassPhrase() {
    return qEnvironmentVariableIsSet("OSTREL_BANK_KEY") ? qEnvironmentVariable("OSTREL_BANK_KEY")
                                                        : QString::fromLatin1(kDefaultBankPassPhrase);
}

QString AppFilePath(const QString& name) {
    return QDir::current().filePath(name);
}

QString SqlText(const QStringList& fragments) {
    QString sql;
    for (const QString& fragment : fragments)
        sql += fragment + QStringLiteral("\r\n");
    return sql;
}

QString SqlText(std::initializer_list<QString> fragments) {
    return SqlText(QStringList(fragments));
}

QString SqliteResultDescription(int code) {
    static const char* const descriptions[] = {"Successful result",
                                               "SQL error or missing database",
                                               "An internal logic error in SQLite",
                                               "Access permission denied",
                                               "Callback routine requested an abort",
                                               "The database file is locked",
                                               "A table in the database is locked",
                                               "A malloc() failed",
                                               "Attempt to write a readonly database",
                                               "Operation terminated by sqlite3_interrupt()",
                                               "Some kind of disk I/O error occurred",
                                               "The database disk image is malformed",
                                               "(Internal Only) Table or record not found",
                                               "Insertion failed because database is full",
                                               "Unable to open the database file",
                                               "Database lock protocol error",
                                               "Database is empty",
                                               "The database schema changed",
                                               "Too much data for one row of a table",
                                               "Abort due to contraint violation",
                                               "Data type mismatch",
                                               "Library used incorrectly",
                                               "Uses OS features not supported on host",
                                               "Authorization denied",
                                               "Auxiliary database format error",
                                               "2nd parameter to sqlite3_bind out of range",
                                               "File opened that is not a database file"};
    if (code >= 0 && code <= 26)
        return QString::fromLatin1(descriptions[code]);
    if (code == 100)
        return QStringLiteral("sqlite3_step() has another row ready");
    if (code == 101)
        return QStringLiteral("sqlite3_step() has finished executing");
    return QStringLiteral("Unknown SQLite Error Code \"%1\"").arg(code);
}

// ---- BankConnection ----

BankConnection::BankConnection(const QString& path, const QString& passPhrase) : m_path(path) {
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("unknown error");
        Close();
        throw DrvError(QStringLiteral("Failed to open database \"%1\" : %2").arg(path, reason), rc & 0xff);
    }
    if (!passPhrase.isEmpty()) {
        // The pass phrase is printable ASCII, so its Latin-1 bytes are its ANSI bytes.
        const QByteArray key = passPhrase.toLatin1();
        if (sqlite3_key(m_db, key.constData(), key.size()) != SQLITE_OK) {
            const QString message = details(QStringLiteral("Cannot encrypt database"), QString());
            Close();
            throw DrvError(message);
        }
    }
}

BankConnection::~BankConnection() {
    Close();
}

void BankConnection::Close() {
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

QString StatementShownInMessage(const QString& sql) {
    if (sql.size() <= kShownStatementLength)
        return sql;
    // A statement can carry a whole pasted text; its head says which statement it was. SQLite's own message
    // may quote a long token of it, so it is cut the same way.
    qsizetype cut = kShownStatementLength;
    if (sql.at(cut - 1).isHighSurrogate())
        --cut;
    return sql.left(cut) + QStringLiteral("…");
}

QString BankConnection::details(const QString& base, const QString& sql) const {
    const int code = m_db ? sqlite3_errcode(m_db) : 0;
    if (code == 0)
        return base;
    const QString detail = base + QStringLiteral(".\rError [%1]: %2.\r\"%3\": %4")
                                      .arg(code)
                                      .arg(SqliteResultDescription(code), StatementShownInMessage(sql),
                                           StatementShownInMessage(QString::fromUtf8(sqlite3_errmsg(m_db))));
    if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT)
        return detail;
    // SQLite's own words mean little to a learner: say first what is wrong with which file.
    return QStringLiteral(
               "无法打开题库文件“%1”：文件已损坏，或者是用另一个口令（OSTREL_BANK_KEY）制作的。\r\r")
               .arg(QDir::toNativeSeparators(m_path)) +
           detail;
}

sqlite3_stmt* BankConnection::prepare(const QString& sql, const QString& failureText) {
    if (!m_db)
        throw DrvError(QStringLiteral("Could not prepare SQL statement"));
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement of the text is compiled; the rest is ignored.
    const int rc = sqlite3_prepare16_v2(m_db, sql.utf16(), int(sql.size() * 2), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw DrvError(failureText.isEmpty() ? details(QStringLiteral("Error executing SQL"), sql)
                                             : failureText,
                       lastErrorCode());
    }
    if (!stmt)
        throw DrvError(QStringLiteral("Could not prepare SQL statement"));
    return stmt;
}

ResultTable BankConnection::Query(const QString& sql) {
    sqlite3_stmt* stmt = prepare(sql, QString());
    ResultTable table;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc == SQLITE_BUSY) {
            sqlite3_finalize(stmt);
            throw DrvError(QStringLiteral("Could not prepare SQL statement"), SQLITE_BUSY);
        }
        if (rc != SQLITE_ROW) {
            const QString message = details(QStringLiteral("Could not retrieve data"), sql);
            const int code = lastErrorCode();
            sqlite3_finalize(stmt);
            throw DrvError(message, code);
        }
        if (table.m_rowCount == 0) {
            const int columns = sqlite3_column_count(stmt);
            for (int c = 0; c < columns; ++c) {
                table.m_names << QString::fromUtf8(sqlite3_column_name(stmt, c)).toUpper();
                table.m_kinds.push_back(
                    kindFromDeclaredType(sqlite3_column_decltype(stmt, c), sqlite3_column_type(stmt, c)));
            }
        }
        ++table.m_rowCount;
        for (int c = 0; c < table.m_names.size(); ++c)
            table.m_cells.push_back(readCell(stmt, c, table.m_kinds[c]));
    }
    sqlite3_finalize(stmt);
    return table;
}

void BankConnection::stepToDone(sqlite3_stmt* stmt, const QString& sql) {
    // A statement that returns a row counts as a failure too.
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        const QString message = details(QStringLiteral("Error executing SQL statement"), sql);
        const int code = lastErrorCode();
        sqlite3_finalize(stmt);
        throw DrvError(message, code);
    }
    sqlite3_finalize(stmt);
}

void BankConnection::Exec(const QString& sql) {
    stepToDone(prepare(sql, QString()), sql);
}

int BankConnection::lastErrorCode() const {
    return m_db ? sqlite3_errcode(m_db) & 0xff : 0;
}

void BankConnection::SetBusyTimeout(int milliseconds) {
    if (m_db)
        sqlite3_busy_timeout(m_db, milliseconds);
}

int BankConnection::ChangedRows() const {
    return m_db ? sqlite3_changes(m_db) : 0;
}

void BankConnection::UpdateBlob(const QString& sql, const QByteArray& bytes) {
    if (!sql.contains(QLatin1Char('?')))
        throw DrvError(QStringLiteral("SQL must include a ? parameter"));
    sqlite3_stmt* stmt = prepare(sql, QStringLiteral("Could not prepare SQL statement"));
    if (sqlite3_bind_blob(stmt, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw DrvError(QStringLiteral("Error binding blob to database"));
    }
    stepToDone(stmt, sql);
}

void BankConnection::ExecWithValues(const QString& sql, const QVariantList& values) {
    sqlite3_stmt* stmt = prepare(sql, QString());
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        int rc;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = v.toByteArray();
            rc = sqlite3_bind_blob(stmt, i + 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        } else {
            const QString text = v.toString();
            rc = sqlite3_bind_text16(stmt, i + 1, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            throw DrvError(QStringLiteral("Error binding value to database"));
        }
    }
    stepToDone(stmt, sql);
}

void BankConnection::CopyInto(BankConnection& target) {
    if (!m_db || !target.m_db)
        throw DrvError(QStringLiteral("Cannot copy a closed database"));
    sqlite3_backup* backup = sqlite3_backup_init(target.m_db, "main", m_db, "main");
    if (!backup)
        throw DrvError(target.details(QStringLiteral("Cannot copy database"), QString()),
                       target.lastErrorCode());
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        throw DrvError(QStringLiteral("Cannot copy database: Error [%1]: %2.")
                           .arg(stepped)
                           .arg(SqliteResultDescription(stepped & 0xff)),
                       stepped & 0xff);
}

// ---- convenience calls ----

ResultTable DrvQuery(const QString& sql) {
    BankConnection& connection = bankConnection();
    try {
        return connection.Query(sql);
    } catch (const DrvError&) {
        // After a failure the next statement opens the bank afresh, as if this one had closed it.
        DrvForgetConnection();
        throw;
    }
}

bool DrvExec(const QString& sql) {
    return DrvExecChanges(sql) >= 0;
}

int DrvExecChanges(const QString& sql) {
    BankConnection& connection = bankConnection(); // open errors reach the caller
    try {
        connection.Exec(sql);
        return connection.ChangedRows();
    } catch (const DrvError& error) {
        DrvForgetConnection();
        ReportDrvExecFailure(error.message());
        return -1;
    }
}

void ReportDrvExecFailure(const QString& message) {
    if (execReporter())
        execReporter()(message);
}

void SetDrvExecReporter(DrvExecReporter reporter) {
    execReporter() = std::move(reporter);
}

void DrvForgetConnection() {
    KeptConnection& k = kept();
    if (k.warming.valid())
        k.warming.get();
    k.connection.reset();
}
