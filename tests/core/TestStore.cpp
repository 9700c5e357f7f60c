#include "core/practice/QuestionRecord.h"
#include "core/store/BankStatements.h"
#include "core/store/DrvHelper.h"
#include "tests/TestBank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {
QString messageOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const DrvError& error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}
} // namespace

class TestStore : public QObject {
    Q_OBJECT
    QStringList m_reported;
  private slots:
    void init() {
        m_reported.clear();
        SetDrvExecReporter([this](const QString& message) { m_reported << message; });
    }
    void cleanup() {
        SetDrvExecReporter({});
        qunsetenv("OSTREL_BANK_KEY");
    }

    void errorTexts_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "Could not prepare SQL statement";
        QTest::newRow("blank") << "  \r\n "
                               << "Could not prepare SQL statement";
        QTest::newRow("comment only") << "-- nothing"
                                      << "Could not prepare SQL statement";
        QTest::newRow("syntax")
            << SqlText({" selec 1 "})
            << "Error executing SQL.\rError [1]: SQL error or missing database.\r\" selec 1 \r\n\": "
               "near \"selec\": syntax error";
        QTest::newRow("missing table") << "select * from tb_Nothing"
                                       << "Error executing SQL.\rError [1]: SQL error or missing database.\r"
                                          "\"select * from tb_Nothing\": no such table: tb_Nothing";
    }
    // A failed statement is shown up to its first 500 characters, the rest as "…".
    void longStatementsAreCut_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("shown");
        const QString pattern = "select 1 where 'x' like '%" + QString(60000, QChar(0x957f)) + "%'";
        QTest::newRow("pattern too complex") << pattern << pattern.left(500) + "…";
        const QString head = "select * from tb_Nothing where Question = '" + QString(456, 'q') + "'";
        QCOMPARE(head.size(), 500);
        QTest::newRow("exactly 500") << head << head;
        QTest::newRow("501") << head + " " << head + "…";
        const QString token = "select '" + QString(2000, 'q');
        QTest::newRow("a long token in SQLite's own words") << token << token.left(500) + "…";
    }
    void longStatementsAreCut() {
        QFETCH(QString, sql);
        QFETCH(QString, shown);
        FixtureBank bank;
        const QString message = messageOf([&] { DrvQuery(sql); });
        QVERIFY2(message.contains("\"" + shown + "\": "), qPrintable(message.left(700)));
        QVERIFY(message.size() < 1200); // the statement and at most 500 characters of SQLite's words
    }

    void errorTexts() {
        QFETCH(QString, sql);
        FixtureBank bank;
        QTEST(messageOf([&] { DrvQuery(sql); }), "expected");
    }

    void resultTableErrors() {
        FixtureBank bank;
        ResultTable empty = DrvQuery("select * from tb_Test_Km1 where id = -1");
        QCOMPARE(empty.RowCount(), 0);
        QCOMPARE(empty.ColumnCount(), 0);
        QVERIFY(empty.Eof());
        QVERIFY(!empty.Next());
        QCOMPARE(messageOf([&] { empty.FieldValue("Title"); }),
                 QString("Field Title Not found. Empty dataset"));
        ResultTable two = DrvQuery("select id, Question from tb_Test_Km1 where id <= 2 order by id");
        QCOMPARE(messageOf([&] { two.FieldValue("Nope"); }), QString("Field not found in dataset: Nope"));
        QCOMPARE(messageOf([&] { two.BlobStream(1); }), QString("Not a Blob field"));
        QCOMPARE(two.FieldValue("id"), QString("1"));
        QVERIFY(two.Next());
        QCOMPARE(two.FieldValue("ID"), QString("2"));
        QVERIFY(two.Next());
        QVERIFY(two.Eof());
        QVERIFY(!two.Next());
        QCOMPARE(messageOf([&] { two.FieldValue("id"); }), QString("Table is at End of File"));
        QCOMPARE(messageOf([&] { two.BlobStream(0); }), QString("Table is at End of File"));
    }

    void valueKindsAndNulls() {
        FixtureBank bank;
        {
            BankConnection db(bank.bankPath(), BankPassPhrase());
            db.Exec("create table k (i INTEGER, b boolean, r REAL, n NUMERIC, f FLOAT, t TEXT, v VARCHAR(9),"
                    " bl BLOB, d DATE, dt DATETIME, x)");
            db.Exec(
                "insert into k values (42, 1, 2.5, 0.1, 1e20, 'txt', 'v', x'414243', '2020-01-01', 'x', 7)");
            db.Exec(
                "insert into k values (null, null, null, null, null, null, null, null, null, null, 'later')");
        }
        ResultTable t = DrvQuery("select * from k");
        const QStringList first = {"42", "1", "2.5", "0.1", "1e+20", "txt", "v", "ABC", "", "", "7"};
        // the untyped column took the integer kind from its first row
        const QStringList nulls = {"0", "0", "0", "0", "0", "", "", "", "", "", "0"};
        for (int c = 0; c < first.size(); ++c)
            QCOMPARE(t.FieldValueAt(c), first[c]);
        QCOMPARE(t.BlobStream(7), QByteArray("ABC"));
        t.Next();
        for (int c = 0; c < nulls.size(); ++c)
            QCOMPARE(t.FieldValueAt(c), nulls[c]);
        QVERIFY(t.BlobStream(7).isEmpty());

        ResultTable expressions = DrvQuery("select null as e, 0.1 + 0.2 as r union all select 5, 1");
        QCOMPARE(expressions.FieldValue("e"), QString());
        QCOMPARE(expressions.FieldValue("r"), QString("0.3"));
        expressions.Next();
        QCOMPARE(expressions.FieldValue("E"), QString()); // the first row's NULL decides: empty in every row
    }

    void testRecordFindsLeftmostColumns() {
        FixtureBank bank;
        ResultTable record = DrvQuery(TestRecordSql("tb_Test_Km1", "3"));
        QCOMPARE(record.ColumnName(0), QString("TITLE"));
        QCOMPARE(record.FieldValue("id"), QString("3"));
        QCOMPARE(record.FieldValue("PicName"), QString("two.GIF"));
        QCOMPARE(record.FieldValue("Title"), QString("二.交通信号"));
        QCOMPARE(record.BlobStream(record.ColumnCount() - 1), FixtureGif());
        ResultTable noRow = DrvQuery(TestRecordSql("tb_Test_Km1", "5")); // picture name without picture row
        QCOMPARE(noRow.RowCount(), 1);
        QVERIFY(noRow.BlobStream(noRow.ColumnCount() - 1).isEmpty());
        QCOMPARE(DrvQuery(TestRecordSql("tb_Test_Km4", "2")).FieldValue("Title"), QString("科目四第2章"));
        QVERIFY(TestRecordSql("tb_Other", "1").isEmpty());
    }

    // The shown question as a record: the picture's bytes only where the bank holds the named picture.
    void questionRecordCarriesTheShownFields() {
        FixtureBank bank;
        const std::optional<QuestionRecord> record = ReadQuestionRecord("tb_Test_Km1", "3");
        QVERIFY(record);
        QCOMPARE(record->chapterTitle, QString("二.交通信号"));
        QCOMPARE(record->question, QString("科目一试题3"));
        QCOMPARE(record->options, QStringList({"甲", "乙", "丙", "丁"}));
        QCOMPARE(record->answer, QString("B"));
        QCOMPARE(record->analysis, QString("解析3"));
        QCOMPARE(record->specialId, QString("BCQ"));
        QCOMPARE(record->picName, QString("two.GIF"));
        QCOMPARE(record->picture, FixtureGif());
        QCOMPARE(record->wrongMark, QString("0"));
        QVERIFY(ReadQuestionRecord("tb_Test_Km1", "5")->picture.isEmpty()); // named, no picture row
        QCOMPARE(ReadQuestionRecord("tb_Test_Km4", "2")->chapterTitle, QString("科目四第2章"));
        QVERIFY(!ReadQuestionRecord("tb_Test_Km1", "99"));
    }

    void onlyFirstStatementRuns() {
        FixtureBank bank;
        QVERIFY(DrvExec(
            "update tb_Test_Km1 set WrongTimes = 7 where id = 1; update tb_Test_Km1 set WrongTimes = 9"));
        QCOMPARE(BankValue("select sum(WrongTimes) from tb_Test_Km1"), QString("7"));
        QCOMPARE(DrvQuery("select 1 as a; select 2 as a").FieldValue("a"), QString("1"));
    }

    void execFailureIsReportedOnce() {
        FixtureBank bank;
        QVERIFY(!DrvExec("select id from tb_Test_Km1"));
        QCOMPARE(m_reported.size(), 1);
        QVERIFY2(m_reported[0].startsWith("Error executing SQL statement"), qPrintable(m_reported[0]));
        QVERIFY(!DrvExec("update tb_Nothing set a = 1"));
        QCOMPARE(m_reported.size(), 2);
        QVERIFY(m_reported[1].contains("no such table: tb_Nothing"));
        QVERIFY(DrvExec("update tb_Test_Km1 set isWrong = 1 where id = 2"));
        QCOMPARE(m_reported.size(), 2);
    }

    void wrongPassPhrase() {
        FixtureBank bank;
        qputenv("OSTREL_BANK_KEY", "not the key");
        const QString message = messageOf([] { DrvQuery("select count(*) from tb_Test_Km1"); });
        QVERIFY2(message.contains("Error [26]: File opened that is not a database file."),
                 qPrintable(message));
        qunsetenv("OSTREL_BANK_KEY");
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1"), QString("12"));
    }

    void missingBankIsNamedAndNotCreated() {
        FixtureBank bank;
        QVERIFY(QFile::remove(bank.bankPath()));
        const QString message = messageOf([] { DrvQuery("select 1"); });
        QVERIFY2(message.contains("Driver.dll") && message.contains(QDir::toNativeSeparators(bank.dir())),
                 qPrintable(message));
        QCOMPARE(messageOf([] { DrvExec("update tb_Test_Km1 set isWrong = 0"); }), message);
        QVERIFY(!QFile::exists(bank.bankPath()));
    }

    // An empty Driver.dll is no bank: SQLite would take it for a new database and answer "no such table".
    void emptyBankFileIsNoBankAndStaysEmpty() {
        FixtureBank bank;
        DrvForgetConnection();
        QFile file(bank.bankPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.close();
        const QString message = messageOf([] { DrvQuery("select count(*) from tb_Test_Km1"); });
        QVERIFY2(message.contains("不是题库") && message.contains(QDir::toNativeSeparators(bank.bankPath())),
                 qPrintable(message));
        QVERIFY2(!message.contains("no such table"), qPrintable(message));
        QCOMPARE(messageOf([] { DrvExec("update tb_Test_Km1 set isWrong = 0"); }), message);
        QCOMPARE(QFileInfo(bank.bankPath()).size(), 0);
    }

    void everyStatementSeesTheBankOnDisk() {
        FixtureBank bank;
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1"), QString("12"));
        { // another program changes the bank in place
            BankConnection other(bank.bankPath(), BankPassPhrase());
            other.Exec("update tb_Test_Km1 set WrongTimes = 5 where id = 4");
        }
        QCOMPARE(BankValue("select WrongTimes from tb_Test_Km1 where id = 4"), QString("5"));
        // ... and replaces it by another file
        BankContent smaller = FixtureContent();
        smaller.km1.resize(3);
        const QString replacement = QDir(bank.dir()).filePath("new.dll");
        BuildBank(replacement, BankPassPhrase(), smaller);
        QVERIFY(std::rename(qPrintable(replacement), qPrintable(bank.bankPath())) == 0);
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1"), QString("3"));
        // no transaction stays open: another connection can write at once
        BankConnection writer(bank.bankPath(), BankPassPhrase());
        writer.Exec("update tb_Test_Km1 set isWrong = 1");
        QCOMPARE(BankValue("select sum(isWrong) from tb_Test_Km1"), QString("3"));
    }

    void connectionOperations() {
        FixtureBank bank;
        BankConnection db(bank.bankPath(), BankPassPhrase());
        QCOMPARE(messageOf([&] { db.UpdateBlob("update tb_Pic_Km1 set Pic = x''", "x"); }),
                 QString("SQL must include a ? parameter"));
        QCOMPARE(messageOf([&] { db.UpdateBlob("update nothing set Pic = ?", "x"); }),
                 QString("Could not prepare SQL statement"));
        db.UpdateBlob("update tb_Pic_Km1 set Pic = ? where id = 1", QByteArray("\x00\x01\x02", 3));
        QCOMPARE(DrvQuery("select Pic from tb_Pic_Km1 where id = 1").BlobStream(0),
                 QByteArray("\x00\x01\x02", 3));
        QCOMPARE(messageOf([&] { db.Exec("select 1"); }).left(29), QString("Error executing SQL statement"));
        db.Close();
        QCOMPARE(messageOf([&] { db.Query("select 1"); }), QString("Could not prepare SQL statement"));
        QVERIFY(messageOf([] {
                    BankConnection("/nonexistent/dir/x.dll", "k");
                }).startsWith("Failed to open database \"/nonexistent/dir/x.dll\" : "));
    }

    void resultDescriptions() {
        QCOMPARE(SqliteResultDescription(19), QString("Abort due to contraint violation"));
        QCOMPARE(SqliteResultDescription(101), QString("sqlite3_step() has finished executing"));
        QCOMPARE(SqliteResultDescription(27), QString("Unknown SQLite Error Code \"27\""));
        QCOMPARE(BankPassPhrase().size(), 51);
    }
};

QTEST_MAIN(TestStore)
#include "TestStore.moc"
