#include "core/manage/BankImport.h"
#include "core/manage/ImportStatements.h"
#include "core/store/BankBackup.h"
#include "core/store/DrvHelper.h"
#include "core/workbook/WorkbookWriter.h"
#include "tests/TestBank.h"
#include "tests/core/WorkbookFixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(ImportChoice)

namespace {

// What the import page would show: counters after every row, messages in order, the stop flag.
struct PageRecorder {
    bool stopImport = false;
    QList<ImportCounters> counters;
    QStringList messages;
    std::function<void()> onEvents;
    ImportChoice choice = ImportChoice::NewOnly; // what the preview is answered with
    std::vector<SheetPreview> previewsShown;
    int previewRuns = 0;
    int storeStarts = 0;

    ImportHooks hooks() {
        ImportHooks h;
        h.stopImport = &stopImport;
        h.letEventsRun = [this] {
            if (onEvents)
                onEvents();
        };
        h.showCounters = [this](const ImportCounters& c) { counters << c; };
        h.inform = [this](const QString& m) { messages << m; };
        h.choose = [this](const std::vector<SheetPreview>& previews) {
            ++previewRuns;
            previewsShown = previews;
            return choice;
        };
        h.beforeFirstStore = [this] { ++storeStarts; };
        return h;
    }
    QString lastCounters() const {
        if (counters.isEmpty())
            return QStringLiteral("none");
        const ImportCounters& c = counters.last();
        return QStringLiteral("%1/%2/%3").arg(c.total).arg(c.imported).arg(c.less());
    }
};

// A folder as the administrator prepares it: the workbook, and the picture folder of subject one holding
// here.jpg only.
struct ImportFolder {
    QTemporaryDir root;
    QString workbook;
    explicit ImportFolder(const QString& fixture) {
        workbook = root.filePath("RivadeZara_Excel." + QFileInfo(fixture).suffix());
        QFile::copy(FixtureWorkbook(fixture), workbook);
        QDir(root.path()).mkpath("RivadeZara_Picture/Picture_Km1");
        QFile here(root.filePath("RivadeZara_Picture/Picture_Km1/here.jpg"));
        here.open(QIODevice::WriteOnly);
    }
};

QStringList rowsOf(const std::vector<PreviewRow>& rows) {
    QStringList shown;
    for (const PreviewRow& row : rows)
        shown << (row.note.isEmpty() ? QString::number(row.sheetRow)
                                     : QStringLiteral("%1 %2").arg(row.sheetRow).arg(row.note));
    return shown;
}

QString errorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const DrvError& error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

int rowCount(const QString& table) {
    return BankValue("select count(*) from " + table).toInt();
}

// The bank refuses questions whose text says so: the "row the database rejects".
void rejectMarkedQuestions(const QString& table) {
    QVERIFY(DrvExec("create trigger reject_" + table + " before insert on " + table +
                    " when new.Question like '拒收%' begin select raise(abort, '拒收的试题'); end"));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A bank whose subject-one questions name these pictures and whose picture tables are empty.
BankContent contentNamingPictures(const QStringList& names) {
    BankContent content = FixtureContent();
    content.picsKm1.clear();
    for (int i = 0; i < content.km1.size(); ++i)
        content.km1[i].picName = i < names.size() ? names[i] : QString();
    return content;
}

} // namespace

class TestBankImport : public QObject {
    Q_OBJECT
    QStringList m_reported;

  private slots:
    void init() {
        m_reported.clear();
        SetDrvExecReporter([this](const QString& message) { m_reported << message; });
    }
    void cleanup() { SetDrvExecReporter({}); }

    void formats_data() {
        QTest::addColumn<QString>("extension");
        QTest::newRow("xls") << "xls";
        QTest::newRow("xlsx") << "xlsx";
        QTest::newRow("ods") << "ods";
    }

    // Three rows, the second refused by the bank: 3 / 2 / 1, the refusal shown, the others intact.
    void importsSheet_data() { formats_data(); }
    void importsSheet() {
        QFETCH(QString, extension);
        FixtureBank bank;
        rejectMarkedQuestions("tb_Test_Km1");
        const int before = rowCount("tb_Test_Km1");
        PageRecorder page;
        const int imported = ImportSheet(FixtureWorkbook("import." + extension), "tb_Test_Km1", page.hooks());

        QCOMPARE(imported, 2);
        QCOMPARE(page.lastCounters(), QString("3/2/1"));
        QCOMPARE(page.counters.size(), 4); // the total, then once per row
        QCOMPARE(page.messages, QStringList({"成功导入记录：2"}));
        QCOMPARE(m_reported.size(), 1);
        QVERIFY(m_reported[0].contains("拒收的试题"));
        QCOMPARE(rowCount("tb_Test_Km1"), before + 2);

        ResultTable rows =
            DrvQuery(SqlText({"select ChapterID, typeof(ChapterID) as t, SpecialID, Question, PicName,",
                              " OptionA, OptionB, OptionC, OptionD, Answer, Analysis, isWrong, WrongTimes",
                              " from tb_Test_Km1 where id > " + QString::number(before) + " order by id"}));
        QCOMPARE(rows.RowCount(), 2);
        QCOMPARE(rows.FieldValue("ChapterID"), QString("1"));
        QCOMPARE(rows.FieldValue("t"), QString("integer"));
        QCOMPARE(rows.FieldValue("Question"), QuoteQuestion());
        QCOMPARE(rows.FieldValue("Analysis"), LongAnalysis());
        QCOMPARE(rows.FieldValue("Answer"), QString("对"));
        QCOMPARE(rows.FieldValue("isWrong") + rows.FieldValue("WrongTimes"), QString("00"));
        rows.Next();
        QCOMPARE(rows.FieldValue("ChapterID"), QString("4"));
        QCOMPARE(rows.FieldValue("OptionA"), QString("20%"));
        QCOMPARE(rows.FieldValue("OptionC"), QString("50%（约一半）"));
        QCOMPARE(rows.FieldValue("OptionD"), QString("他说'没事'"));
        QCOMPARE(rows.FieldValue("Analysis"), QString("百分号%照原样保留，引号'也是。"));
        QCOMPARE(rows.FieldValue("PicName"), QString());
    }

    // Wholly empty rows are skipped and counted; a row without a question text or with a chapter that is
    // not a whole number is refused with its row number (as the spreadsheet numbers it), never stored.
    void emptyAndIncompleteRows_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("imported");
        QTest::addColumn<QString>("counters");
        QTest::addColumn<QStringList>("refusals");
        QTest::addColumn<QStringList>("messages");
        const QStringList refusals = {"第 4 行：没有题目（Question 为空）", "第 5 行：ChapterID“一”不是整数",
                                      "第 6 行：ChapterID“1.5”不是整数"};
        for (const QString& extension : QStringList{"xls", "xlsx", "ods"})
            QTest::newRow(qPrintable("rows." + extension))
                << "rows." + extension << 2 << "2/2/0" << refusals
                << QStringList{"成功导入记录：2（跳过空行：1）（不能导入：3 行）"};
        // FreeXL gives a formula cell of an .xls as empty, so that row has no question.
        QTest::newRow("formula.xls") << "formula.xls" << 1 << "1/1/0"
                                     << QStringList{"第 3 行：没有题目（Question 为空）"}
                                     << QStringList{"成功导入记录：1（不能导入：1 行）"};
    }
    void emptyAndIncompleteRows() {
        QFETCH(QString, file);
        QFETCH(int, imported);
        FixtureBank bank;
        const int before = rowCount("tb_Test_Km1");
        PageRecorder page;
        QCOMPARE(ImportSheet(FixtureWorkbook(file), "tb_Test_Km1", page.hooks()), imported);
        QTEST(page.lastCounters(), "counters");
        QTEST(page.messages, "messages");
        QStringList refused;
        for (const PreviewRow& row : page.previewsShown.at(0).refused)
            refused << QStringLiteral("第 %1 行：%2").arg(row.sheetRow).arg(row.note);
        QTEST(refused, "refusals");
        QVERIFY(m_reported.isEmpty());
        QCOMPARE(rowCount("tb_Test_Km1"), before + imported);
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1 where Question = '' or ChapterID = ''"
                           " or typeof(ChapterID) <> 'integer'"),
                 QString("0"));
    }

    void importsSubjectFour() {
        FixtureBank bank;
        PageRecorder page;
        QCOMPARE(ImportSheet(FixtureWorkbook("import.xls"), "tb_Test_Km4", page.hooks()), 2);
        QCOMPARE(BankValue("select PicName from tb_Test_Km4 where Question = '这个标志提醒前方是学校区域。'"),
                 QString("km4-1.gif"));
    }

    void importsAWorkbookWrittenByAProgram() {
        FixtureBank bank;
        PageRecorder page;
        QCOMPARE(ImportSheet(FixtureWorkbook("written-by-a-program.xlsx"), "tb_Test_Km4", page.hooks()), 2);
        QCOMPARE(BankValue("select Analysis from tb_Test_Km4 where PicName = 'km4-1.gif'"),
                 QString("这是注意儿童标志。\r\n第二行。"));
        QCOMPARE(
            BankValue("select OptionD from tb_Test_Km4 where Question = '发现伤员呼吸停止时应当先做什么？'"),
            QString("离开现场"));
    }

    // A second import of the same sheet finds its rows in the bank: 导入新题 stores nothing again, 全部导入
    // stores them twice.
    void importingTwice_data() {
        QTest::addColumn<ImportChoice>("second");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("message");
        QTest::newRow("new rows only")
            << ImportChoice::NewOnly << 3 << "成功导入记录：0（题库中已有、未导入：3）";
        QTest::newRow("all rows") << ImportChoice::All << 6 << "成功导入记录：3";
    }
    void importingTwice() {
        QFETCH(ImportChoice, second);
        FixtureBank bank;
        const int before = rowCount("tb_Test_Km1");
        PageRecorder page;
        ImportSheet(FixtureWorkbook("import.xlsx"), "tb_Test_Km1", page.hooks());
        page.choice = second;
        ImportSheet(FixtureWorkbook("import.xlsx"), "tb_Test_Km1", page.hooks());
        QTEST(rowCount("tb_Test_Km1") - before, "added");
        QTEST(page.messages.last(), "message");
        QCOMPARE(page.previewsShown.at(0).existing.size(), size_t(3));
    }

    // Nothing is stored and no counter moves when the workbook, the sheet or a column is wrong.
    void refusedBeforeTheFirstRow_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("expected");
        for (const QString& extension : QStringList{"xls", "xlsx", "ods"}) {
            const QString missing = FixtureWorkbook("missing-column." + extension);
            QTest::newRow(qPrintable("missing column " + extension))
                << missing << "tb_Test_Km1"
                << "工作簿“" + missing + "”的工作表“tb_Test_Km1”第一行缺少列：Analysis。\r没有导入任何记录。";
            QTest::newRow(qPrintable("missing sheet " + extension))
                << missing << "tb_Test_Km4"
                << "工作簿“" + missing + "”中没有名为“tb_Test_Km4”的工作表。";
        }
        QTest::newRow("not a workbook")
            << QString(OSTREL_FIXTURE_DIR "/workbooks/make-workbooks.py") << "tb_Test_Km1"
            << "无法读取工作簿";
        QTest::newRow("no such file") << "/nonexistent/RivadeZara_Excel.xls"
                                      << "tb_Test_Km1"
                                      << "无法打开工作簿";
        QTest::newRow("other table") << FixtureWorkbook("import.xls") << "tb_Guide_Km1"
                                     << "未知的题库表";
    }
    void refusedBeforeTheFirstRow() {
        QFETCH(QString, path);
        QFETCH(QString, table);
        QFETCH(QString, expected);
        FixtureBank bank;
        const int km1 = rowCount("tb_Test_Km1"), km4 = rowCount("tb_Test_Km4");
        PageRecorder page;
        const QString message = errorOf([&] { ImportSheet(path, table, page.hooks()); });
        QVERIFY2(message.startsWith(expected), qPrintable(message));
        QCOMPARE(rowCount("tb_Test_Km1"), km1);
        QCOMPARE(rowCount("tb_Test_Km4"), km4);
        QCOMPARE(page.lastCounters(), QString("none"));
        QVERIFY(page.messages.isEmpty());
    }

    void emptyPathAsksForAPath() {
        FixtureBank bank;
        PageRecorder page;
        QCOMPARE(ImportSheet("   ", "tb_Test_Km1", page.hooks()), 0);
        QCOMPARE(page.messages, QStringList({"请正确选择Excel路径！"}));
        QCOMPARE(page.lastCounters(), QString("none"));
    }

    // "停止" during the second row's pause: the first row stays, the loop ends, the count is told.
    void stopInTheMiddle() {
        FixtureBank bank;
        const int before = rowCount("tb_Test_Km1");
        PageRecorder page;
        page.stopImport = true; // left over from an earlier run: cleared at the start
        int pauses = 0;
        page.onEvents = [&] {
            if (++pauses == 2)
                page.stopImport = true;
        };
        QCOMPARE(ImportSheet(FixtureWorkbook("import.ods"), "tb_Test_Km1", page.hooks()), 1);
        QCOMPARE(rowCount("tb_Test_Km1"), before + 1);
        QCOMPARE(page.lastCounters(), QString("3/1/2"));
        QCOMPARE(page.messages, QStringList({"已停止：导入 1 题，未导入 2 题"}));
    }

    // An exported table (our own writer, sheet renamed) imports again with the same texts.
    void exportedWorkbookImportsAgain() {
        FixtureBank bank;
        ResultTable rows = DrvQuery(ExportRowsSql("tb_Test_Km4"));
        SheetTable sheet{"tb_Test_Km4", {ExportHeader()}};
        for (; !rows.Eof(); rows.Next()) {
            QStringList row;
            for (int c = 0; c < rows.ColumnCount(); ++c)
                row << rows.FieldValueAt(c);
            sheet.rows.push_back(row);
        }
        QTemporaryDir dir;
        WriteWorkbook(dir.filePath("again.xlsx"), {sheet});
        PageRecorder page;
        page.choice = ImportChoice::All; // every row is in the bank already
        QCOMPARE(ImportSheet(dir.filePath("again.xlsx"), "tb_Test_Km4", page.hooks()), 7);
        QCOMPARE(BankValue(
                     "select count(*) from (select ChapterID, SpecialID, Question, OptionA, OptionB, OptionC,"
                     " OptionD, Answer, Analysis, PicName from tb_Test_Km4 group by 1,2,3,4,5,6,7,8,9,10"
                     " having count(*) = 2)"),
                 QString("7"));
    }

    // The sheet is read whole and its rows sorted before anything is stored: the same question text with
    // the same options (blanks trimmed) or the same picture is in the bank already; a row repeating an
    // earlier one of the sheet counts so too; rows that cannot be answered are refused with the reason.
    void previewSortsRows_data() { formats_data(); }
    void previewSortsRows() {
        QFETCH(QString, extension);
        FixtureBank bank;
        ImportFolder folder("preview." + extension);
        const SheetPreview preview = PreviewOf(folder.workbook, "tb_Test_Km1");
        QCOMPARE(rowsOf(preview.fresh), QStringList({"2", "10", "11", "12"}));
        QCOMPARE(rowsOf(preview.existing), QStringList({"3", "4", "5 与第 2 行相同"}));
        QCOMPARE(
            rowsOf(preview.refused),
            QStringList({"6 答案“E”与选项不符（应为“对”“错”或有内容的选项字母 A～D）",
                         "7 答案“C”与选项不符（应为“对”“错”或有内容的选项字母 A～D）",
                         "8 图片名称“pics/a.jpg”含有文件夹，应只写文件名", "9 没有答案（Answer 为空）"}));
        QCOMPARE(preview.missingPictures, QStringList({"missing.jpg", "one.jpg"}));
        QCOMPARE(preview.emptyRows, 0);
        QCOMPARE(PreviewSummary(preview),
                 QString("新题 4 道，题库中已有 3 道，不能导入 4 行，缺少图片 2 个"));
        QCOMPARE(preview.fresh.front().values.value(0), QString("1"));
    }

    // 导入新题 stores the new rows, 全部导入 the existing ones too, 取消 nothing (and takes no backup).
    void choiceDecidesWhatIsStored_data() {
        QTest::addColumn<ImportChoice>("choice");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("backups");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("new rows") << ImportChoice::NewOnly << 4 << 1
                                  << QStringList{
                                         "成功导入记录：4（题库中已有、未导入：3）（不能导入：4 行）"};
        QTest::newRow("all rows") << ImportChoice::All << 7 << 1
                                  << QStringList{"成功导入记录：7（不能导入：4 行）"};
        QTest::newRow("cancelled") << ImportChoice::Cancel << 0 << 0 << QStringList();
    }
    void choiceDecidesWhatIsStored() {
        QFETCH(ImportChoice, choice);
        FixtureBank bank;
        ImportFolder folder("preview.xlsx");
        const int before = rowCount("tb_Test_Km1");
        PageRecorder page;
        page.choice = choice;
        ImportSheet(folder.workbook, "tb_Test_Km1", page.hooks());
        QTEST(rowCount("tb_Test_Km1") - before, "added");
        QTEST(page.storeStarts, "backups");
        QTEST(page.messages, "messages");
        QCOMPARE(page.previewRuns, 1);
        // Sheet order is kept, and no refused row reached the bank.
        QCOMPARE(
            BankValue("select count(*) from tb_Test_Km1 where Answer in ('', 'E') or PicName like '%/%'"),
            QString("0"));
    }

    // Killed in the middle of its third batch, an import leaves a bank that opens whole, with the rows of
    // the committed batches, and the copy taken before it to go back to.
    void killedImportLeavesABankThatOpens() {
        FixtureBank bank;
        QTemporaryDir dir;
        SheetTable sheet{"tb_Test_Km1", {ImportColumnNames()}};
        for (int i = 1; i <= 1000; ++i)
            sheet.rows.push_back({"1", "AC", QStringLiteral("批量导入的题 %1").arg(i), "", "甲", "乙", "丙",
                                  "丁", "A", "解析"});
        WriteWorkbook(dir.filePath("many.xlsx"), {sheet});
        const int before = rowCount("tb_Test_Km1");
        DrvForgetConnection();

        QProcess child;
        child.start(OSTREL_IMPORT_CHILD, {QDir::currentPath(), dir.filePath("many.xlsx"),
                                          QString::number(2 * kImportBatchRows + 50)});
        QVERIFY(child.waitForReadyRead(60000));
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("paused"));
        child.kill(); // SIGKILL: no chance to commit or clean up
        QVERIFY(child.waitForFinished(10000));

        QCOMPARE(BankValue("pragma integrity_check"), QString("ok"));
        QCOMPARE(rowCount("tb_Test_Km1") - before, 2 * kImportBatchRows);
        const QList<BankBackupInfo> backups = ListBackups();
        QCOMPARE(backups.size(), 1);
        QCOMPARE(backups[0].countKm1, before);
        RestoreBackup(backups[0].path);
        QCOMPARE(rowCount("tb_Test_Km1"), before);
    }

    void importRootFollowsTheWorkbook() {
        QCOMPARE(ImportRoot("/data/bank/RivadeZara_Excel.xls"), QString("/data/bank"));
        QCOMPARE(ImportRoot("  "), QDir::homePath());
        QCOMPARE(PictureFolder("/data/bank/x.xlsx", "Picture_Km4"),
                 QString("/data/bank/RivadeZara_Picture/Picture_Km4"));
        QCOMPARE(DefaultWorkbookPath(), QDir::home().filePath("RivadeZara_Excel.xls"));
    }

    void plainFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("jpg") << "0042.jpg" << true;
        QTest::newRow("chinese") << "交警手势 1.GIF" << true;
        QTest::newRow("dots inside") << "a..b.jpg" << true;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("up and over") << "../secret.jpg" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("sub folder") << "Picture_Km4/x.jpg" << false;
        QTest::newRow("windows path") << "E:\\RivadeZara_Picture\\x.jpg" << false;
        QTest::newRow("empty") << "" << false;
    }
    void plainFileNames() {
        QFETCH(QString, name);
        QTEST(IsPlainFileName(name), "plain");
    }

    // One row per name; a second run with the same files changes nothing, not even the bank's size; a
    // changed file replaces its picture only.
    void picturesImportOnce() {
        FixtureBank bank(contentNamingPictures({"one.jpg", "two.GIF", "one.jpg"}));
        QTemporaryDir pictures;
        writeFile(pictures.filePath("one.jpg"), FixtureJpeg());
        writeFile(pictures.filePath("two.GIF"), FixtureGif());
        PageRecorder page;
        QCOMPARE(ImportPictures("tb_Test_Km1", "tb_Pic_Km1", pictures.path(), page.hooks()), 2);
        QCOMPARE(page.lastCounters(), QString("2/2/0"));
        QCOMPARE(page.messages, QStringList({"成功导入图片数量:2"}));
        const qint64 size = QFileInfo(bank.bankPath()).size();
        const QString version = BankValue("pragma data_version");

        page.messages.clear();
        QCOMPARE(ImportPictures("tb_Test_Km1", "tb_Pic_Km1", pictures.path(), page.hooks()), 0);
        QCOMPARE(page.messages, QStringList({"成功导入图片数量:0（与题库中相同、未改动：2）"}));
        QCOMPARE(rowCount("tb_Pic_Km1"), 2);
        QCOMPARE(QFileInfo(bank.bankPath()).size(), size);
        QCOMPARE(BankValue("pragma data_version"), version); // nothing was written

        writeFile(pictures.filePath("two.GIF"), FixtureJpeg());
        page.messages.clear();
        QCOMPARE(ImportPictures("tb_Test_Km1", "tb_Pic_Km1", pictures.path(), page.hooks()), 1);
        QCOMPARE(page.messages, QStringList({"成功导入图片数量:1（与题库中相同、未改动：1）"}));
        QCOMPARE(rowCount("tb_Pic_Km1"), 2);
        ResultTable pics = DrvQuery("select PicName, Pic from tb_Pic_Km1 order by id");
        for (; !pics.Eof(); pics.Next())
            QCOMPARE(pics.BlobStream(1), FixtureJpeg());
    }

    // Rows left by earlier imports that appended a row per question: one per name stays, the one with a
    // picture.
    void repeatedRowsOfANameBecomeOne() {
        BankContent content = contentNamingPictures({"one.jpg", "two.GIF"});
        content.picsKm1 << BankPicture{"one.jpg", {}} << BankPicture{"one.jpg", FixtureJpeg()}
                        << BankPicture{"one.jpg", {}} << BankPicture{"two.GIF", {}};
        FixtureBank bank(content);
        QTemporaryDir pictures; // empty: every picture stays as it is
        PageRecorder page;
        QCOMPARE(ImportPictures("tb_Test_Km1", "tb_Pic_Km1", pictures.path(), page.hooks()), 0);
        QCOMPARE(
            BankValue("select group_concat(PicName, ',') from (select PicName from tb_Pic_Km1 order by id)"),
            QString("one.jpg,two.GIF"));
        QCOMPARE(BankValue("select length(Pic) from tb_Pic_Km1 where PicName = 'one.jpg'"),
                 QString::number(FixtureJpeg().size()));
    }

    // Files missing from the folder: their rows keep what they have, the names are listed, the run goes on.
    void missingPicturesAreListed() {
        BankContent content = contentNamingPictures({"one.jpg", "zz-gone.jpg", "two.GIF", "kept.jpg"});
        content.picsKm1 << BankPicture{"kept.jpg", FixtureGif()};
        FixtureBank bank(content);
        QTemporaryDir pictures;
        writeFile(pictures.filePath("one.jpg"), FixtureJpeg());
        writeFile(pictures.filePath("two.GIF"), FixtureGif());
        PageRecorder page;
        QCOMPARE(ImportPictures("tb_Test_Km1", "tb_Pic_Km1", pictures.path(), page.hooks()), 2);
        QCOMPARE(page.messages.size(), 2);
        QVERIFY2(page.messages[0].startsWith("图片文件夹“" + pictures.path() +
                                             "”中没有以下 2 个图片文件（或无法读取），这些题保留原有图片："),
                 qPrintable(page.messages[0]));
        QVERIFY(page.messages[0].endsWith("kept.jpg、zz-gone.jpg") ||
                page.messages[0].endsWith("zz-gone.jpg、kept.jpg"));
        QCOMPARE(page.messages[1], QString("成功导入图片数量:2"));
        QCOMPARE(page.lastCounters(), QString("4/2/2"));
        QCOMPARE(BankValue("select count(*) from tb_Pic_Km1 where Pic is not null"), QString("3"));
        QCOMPARE(BankValue("select length(Pic) from tb_Pic_Km1 where PicName = 'kept.jpg'"),
                 QString::number(FixtureGif().size()));
    }

    // A name that is not a plain file name is never opened: the row is skipped with a message.
    void unsafeNamesAreSkipped() {
        QTemporaryDir outside;
        writeFile(outside.filePath("secret.jpg"), "not for the bank");
        const QString absolute = outside.filePath("secret.jpg");
        FixtureBank bank(contentNamingPictures({"one.jpg", "../secret.jpg", absolute, "..", "two.GIF"}));
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("pics"));
        writeFile(root.filePath("secret.jpg"), "not for the bank either");
        writeFile(root.filePath("pics/one.jpg"), FixtureJpeg());
        writeFile(root.filePath("pics/two.GIF"), FixtureGif());
        PageRecorder page;
        QCOMPARE(ImportPictures("tb_Test_Km1", "tb_Pic_Km1", root.filePath("pics"), page.hooks()), 2);
        QCOMPARE(page.messages.size(), 4);
        QVERIFY(
            page.messages.contains("图片名称“../secret.jpg”不是单纯的文件名（含有路径），这一行没有导入。"));
        QVERIFY(page.messages.contains("图片名称“" + absolute +
                                       "”不是单纯的文件名（含有路径），这一行没有导入。"));
        QVERIFY(page.messages.contains("图片名称“..”不是单纯的文件名（含有路径），这一行没有导入。"));
        QCOMPARE(page.messages[3], QString("成功导入图片数量:2"));
        QCOMPARE(page.lastCounters(), QString("5/2/3"));
        QCOMPARE(BankValue("select count(*) from tb_Pic_Km1 where Pic is not null"), QString("2"));
        QCOMPARE(BankValue("select count(*) from tb_Pic_Km1 where Pic like '%not for%'"), QString("0"));
    }

    void stopDuringPictures() {
        FixtureBank bank(contentNamingPictures({"one.jpg", "two.GIF", "three.jpg"}));
        QTemporaryDir pictures;
        writeFile(pictures.filePath("one.jpg"), FixtureJpeg());
        writeFile(pictures.filePath("two.GIF"), FixtureGif());
        writeFile(pictures.filePath("three.jpg"), FixtureJpeg());
        PageRecorder page;
        int pauses = 0;
        page.onEvents = [&] {
            if (++pauses == 3)
                page.stopImport = true;
        };
        QCOMPARE(ImportPictures("tb_Test_Km1", "tb_Pic_Km1", pictures.path(), page.hooks()), 2);
        QCOMPARE(page.messages, QStringList({"成功导入图片数量:2"}));
        QCOMPARE(BankValue("select count(*) from tb_Pic_Km1 where Pic is not null"), QString("2"));
        // The run's connection is closed: the bank can be replaced at once.
        QVERIFY(QFile::remove(bank.bankPath()));
    }

    // "导入全部内容": four steps with their messages; a stop ends only the running step.
    void importAllRunsFourSteps() {
        FixtureBank bank(contentNamingPictures({}));
        QTemporaryDir root;
        QVERIFY(QFile::copy(FixtureWorkbook("import.xlsx"), root.filePath("RivadeZara_Excel.xlsx")));
        QVERIFY(QDir(root.path()).mkpath("RivadeZara_Picture/Picture_Km1"));
        QVERIFY(QDir(root.path()).mkpath("RivadeZara_Picture/Picture_Km4"));
        writeFile(root.filePath("RivadeZara_Picture/Picture_Km1/km1-2.jpg"), FixtureJpeg());
        writeFile(root.filePath("RivadeZara_Picture/Picture_Km4/km4-1.gif"), FixtureGif());
        PageRecorder page;
        int pauses = 0;
        page.onEvents = [&] {
            if (++pauses == 1)
                page.stopImport = true; // stops subject one's questions before the first row
        };
        ImportAll(root.filePath("RivadeZara_Excel.xlsx"), page.hooks());
        QCOMPARE(page.messages, QStringList({"已停止：导入 0 题，未导入 3 题", "成功导入图片数量:0",
                                             "成功导入记录：2", "成功导入图片数量:1"}));
        QCOMPARE(page.previewRuns, 1); // one preview for both sheets
        QCOMPARE(page.previewsShown.size(), size_t(2));
        QCOMPARE(BankValue("select length(Pic) from tb_Pic_Km4"), QString::number(FixtureGif().size()));
    }

    // Missing pictures of subject one are listed and the run goes on to subject four.
    void importAllGoesOnPastMissingPictures() {
        FixtureBank bank(contentNamingPictures({"gone.jpg"}));
        QTemporaryDir root;
        QVERIFY(QFile::copy(FixtureWorkbook("import.xlsx"), root.filePath("RivadeZara_Excel.xlsx")));
        QVERIFY(QDir(root.path()).mkpath("RivadeZara_Picture/Picture_Km4"));
        writeFile(root.filePath("RivadeZara_Picture/Picture_Km4/km4-1.gif"), FixtureGif());
        PageRecorder page;
        const int km4 = rowCount("tb_Test_Km4");
        ImportAll(root.filePath("RivadeZara_Excel.xlsx"), page.hooks());
        QCOMPARE(page.messages.size(), 5);
        QVERIFY2(page.messages[1].contains("gone.jpg") && page.messages[1].contains("km1-2.jpg"),
                 qPrintable(page.messages[1]));
        QCOMPARE(page.messages.mid(3), QStringList({"成功导入记录：2", "成功导入图片数量:1"}));
        QCOMPARE(rowCount("tb_Test_Km4"), km4 + 2);
    }

    void importAllStopsAtAnError() {
        FixtureBank bank;
        QTemporaryDir root;
        QVERIFY(QFile::copy(FixtureWorkbook("missing-column.xls"), root.filePath("book.xls")));
        PageRecorder page;
        const int km4 = rowCount("tb_Test_Km4");
        QVERIFY(errorOf([&] { ImportAll(root.filePath("book.xls"), page.hooks()); }).contains("Analysis"));
        QVERIFY(page.messages.isEmpty());
        QCOMPARE(rowCount("tb_Test_Km4"), km4);
        QCOMPARE(rowCount("tb_Pic_Km1"), 2); // the picture step did not run
    }
};

QTEST_GUILESS_MAIN(TestBankImport)
#include "TestBankImport.moc"
