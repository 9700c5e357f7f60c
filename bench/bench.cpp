// ostrel-bench: speed and memory figures on a bank of realistic size.
#include "app/MainFrm.h"
#include "app/OstrelApplication.h"
#include "app/Startup.h"
#include "bank/builder/BankSource.h"
#include "bench/BenchSupport.h"
#include "core/exam/ExamPaper.h"
#include "core/history/ScoreHistory.h"
#include "core/manage/BankImport.h"
#include "core/manage/ImportStatements.h"
#include "core/manage/ManageStatements.h"
#include "core/progress/ProgressStore.h"
#include "core/progress/ReviewPlan.h"
#include "core/settings/ClearMemoryHelper.h"
#include "core/speech/MandarinSpeech.h"
#include "core/store/BankSchema.h"
#include "core/store/BankStatements.h"
#include "core/store/DrvHelper.h"
#include "core/store/SqliteHelper.h"
#include "core/workbook/WorkbookWriter.h"
#include "exam/LearningProgressFrm.h"
#include "exam/Mock1Frm.h"
#include "exam/Mock2Frm.h"
#include "exam/ScoreHistoryFrm.h"
#include "manage/DataManagerFrm.h"
#include "manage/DataModifyFrm.h"
#include "manage/DataUpdateFrm.h"
#include "manage/SGridHelper.h"
#include "practice/PracticePanel.h"
#include "practice/QuestionSearchFrm.h"
#include "widgets/Dialogs.h"
#include "widgets/LearnerProgress.h"
#include "widgets/LearningModes.h"
#include "widgets/PictureBox.h"
#include "widgets/ReadAloud.h"
#include "widgets/WindowRegistry.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>

namespace {

// The offscreen platform warns at every raise() of a window; the figures would drown in that warning.
QtMessageHandler previousMessageHandler = nullptr;
void withoutRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
    else
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A control of a window, found by its name as the tests find it.
template <typename Control> Control* ControlOf(QWidget* window, const char* name) {
    return window->findChild<Control*>(QString::fromLatin1(name));
}
// The practice display of the main window, and one of its buttons.
PracticePanel* PracticeDisplay() {
    return ControlOf<PracticePanel>(FrmMain, "gbQuestion");
}
QPushButton* PracticeButton(const char* name) {
    return ControlOf<QPushButton>(PracticeDisplay(), name);
}

double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void benchBankLayer(const BenchBank& bank) {
    QRandomGenerator random(42);
    auto anyId = [&]() { return QString::number(random.bounded(1, bank.km1Count + 1)); };
    BankConnection open(AppFilePath(BankFileName()), BankPassPhrase());
    const Figures floor = Measure(2000, [&]() { open.Query(TestRecordSql(kTableKm1, anyId())); });
    const Figures query = Measure(2000, [&]() { DrvQuery(TestRecordSql(kTableKm1, anyId())); });
    const Figures execFloor = Measure(300, [&]() {
        open.Exec(
            SqlText({" update tb_Test_Km1", " set WrongTimes = WrongTimes + 1 ", " where id = " + anyId()}));
    });
    open.Close();
    const Figures inc = Measure(300, [&]() { IncWrongTimes(anyId(), kTableKm1); });
    PrintFigure("testrecord_query", query, &floor);
    PrintFigure("inc_wrong_times", inc, &execFloor);
    PrintFigure("testrecord_floor", floor, nullptr);
}

// The trainer's own start, to the first question shown, as a separate process.
double startupOnce(const QString& mode) {
    QProcess trainer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OSTREL_BENCH_EXIT"), mode);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    trainer.setProcessEnvironment(env);
    trainer.setWorkingDirectory(QDir::currentPath());
    QElapsedTimer timer;
    timer.start();
    trainer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/ostrel"), {});
    trainer.waitForFinished(30000);
    return double(timer.nsecsElapsed()) / 1e6;
}

// The trainer's start and its floor, an empty window of the same binary, taken in turns so that both
// see the same machine.
std::pair<Figures, Figures> startupFigures(int runs) {
    std::vector<double> empty, first;
    for (int i = 0; i < runs; ++i) {
        empty.push_back(startupOnce(QStringLiteral("empty")));
        first.push_back(startupOnce(QStringLiteral("first-question")));
    }
    return {FromSamples(std::move(first)), FromSamples(std::move(empty))};
}

// Read-aloud: the key R on a newly shown question until the first samples of its speech are ready (made on
// the worker thread and handed to the window). Floor: the first samples of the same text made directly.
std::pair<Figures, Figures> readStartFigures(int runs) {
    FrmMain->activateWindow();
    QApplication::setActiveWindow(FrmMain);
    PrepareMandarin(); // the voice is loaded while the windows are made; here it is waited for
    ReadAloud& reader = ReadAloud::Instance();
    std::vector<double> keyToSamples, floor;
    for (int i = 0; i < runs; ++i) {
        PracticeButton("btnNext")->click();
        const QString text = ControlOf<QLabel>(PracticeDisplay(), "lblQuestion")->text();
        QElapsedTimer timer;
        timer.start();
        SynthesiseMandarin(SpeechText(text), [](const qint16*, int) { return false; });
        floor.push_back(double(timer.nsecsElapsed()) / 1e6);

        QEventLoop loop;
        QObject::connect(&reader, &ReadAloud::firstSamples, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : FrmMain;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"));
        timer.start();
        QApplication::sendEvent(focus, &press);
        loop.exec();
        keyToSamples.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (reader.samplesMade() == 0)
            std::fprintf(stderr, "read_start: the key R started no reading\n");
        reader.stop();
    }
    return {FromSamples(keyToSamples), FromSamples(floor)};
}

void benchPractice(const BenchBank& bank) {
    Dialogs::SetTestMode(true);
    QFile::remove(QStringLiteral("Config.ini"));
    CreateAllWindows();
    ShowMainWindow();

    // Next question: the click handler runs to the fully shown question.
    QRandomGenerator random(7);
    BankConnection open(AppFilePath(BankFileName()), BankPassPhrase());
    const Figures nextFloor = Measure(1000, [&]() {
        ResultTable t =
            open.Query(TestRecordSql(kTableKm1, QString::number(5 * random.bounded(1, bank.km1Count / 5))));
        QByteArray bytes = t.BlobStream(t.ColumnCount() - 1);
        QBuffer buffer(&bytes);
        QImageReader(&buffer, "jpeg").read();
    });
    open.Close();
    QPushButton* nextButton = PracticeButton("btnNext");
    const Figures next = Measure(1000, [&]() { nextButton->click(); });
    const auto [readStart, readStartFloor] = readStartFigures(60);

    PracticeDisplay()->LoadPracticeList(QString());
    const double rssAfter1000 = [&] {
        for (int i = 0; i < 1000; ++i)
            PracticeButton("btnNext")->click();
        ClearMemory();
        return residentMb();
    }();
    for (int i = 0; i < 1000; ++i)
        PracticeButton("btnNext")->click();
    ClearMemory();
    const double rssAfter2000 = residentMb();

    // The largest class: bus (chapters 1 to 5) — the list with the sheet filled and question 1 shown.
    QFile config(QStringLiteral("Config.ini"));
    config.open(QIODevice::WriteOnly);
    config.write("[RivadeZara]\nCar=2\n");
    config.close();
    PracticeDisplay()->ReloadCarClass();
    const QString listSql =
        SqlText({" select id, Answer ", " from tb_Test_Km1 ", " where ChapterID in ( 1,2,3,4,5 ) ",
                 " order by ChapterID asc, id asc  "});
    const Figures loadFloor = Measure(20, [&]() { DrvQuery(listSql); });
    const Figures load = Measure(20, [&]() { PracticeDisplay()->LoadPracticeList(listSql); });
    DestroyAllWindows();

    PrintFigure("next_question", next, &nextFloor);
    PrintFigure("load_list_largest", load, &loadFloor);
    PrintFigure("read_start", readStart, &readStartFloor);
    const auto [start, startFloor] = startupFigures(20);
    PrintFigure("startup_first_question", start, &startFloor);
    std::printf("rss_after_1000 value_mb=%.1f\n", rssAfter1000);
    std::printf("rss_growth_second_1000 value_mb=%.1f\n", rssAfter2000 - rssAfter1000);
}

// The data management centre: the empty-keyword search of subject one until the grid is filled, and
// 下一题 in the question editor until the next question is shown.
void benchManage(const BenchBank& bank) {
    Dialogs::SetTestMode(true);
    CreateAllWindows();
    ShowMainWindow();
    FrmDataManager->show();
    BankConnection open(AppFilePath(BankFileName()), BankPassPhrase());
    const QString searchSql = BrowseSearchSql(kTableKm1, QString());
    const Figures searchFloor = Measure(50, [&]() { open.Query(searchSql); });
    open.Close();
    // Each search starts from an empty grid (emptying it is timed too), as a first search does.
    QTableWidget* grid = ControlOf<QTableWidget>(FrmDataManager, "sg");
    QPushButton* searchButton = ControlOf<QPushButton>(FrmDataManager, "btnSearch");
    const Figures search = Measure(50, [&]() {
        SetGridRowCount(grid, 1);
        searchButton->click();
    });
    const bool searchFilled =
        ControlOf<QLabel>(FrmDataManager, "lblTotalTest")->text() == QString::number(bank.km1Count);

    FrmDataModify->show();
    const int steps = std::min(1000, bank.km1Count - 2);
    QPushButton* editorNext = ControlOf<QPushButton>(FrmDataModify, "btnNext");
    const Figures step = Measure(steps, [&]() { editorNext->click(); });
    // Measure runs one warm-up step before the timed ones.
    const bool stepped =
        ControlOf<QLineEdit>(FrmDataModify, "edTestID")->text() == QString::number(steps + 2) &&
        !ControlOf<QPlainTextEdit>(FrmDataModify, "memQuestion")->toPlainText().isEmpty();
    const QString editorState = ControlOf<QLineEdit>(FrmDataModify, "edTestID")->text() +
                                QStringLiteral(": ") + ControlOf<QLabel>(FrmDataModify, "lblMsg")->text();
    DestroyAllWindows();

    PrintFigure("search_all", search, &searchFloor);
    PrintFigure("editor_step", step, nullptr);
    if (!searchFilled || !stepped)
        std::printf("manage_check failed: search filled %d, editor at %s\n", int(searchFilled),
                    qPrintable(editorState));
}

// The question of a picture-carrying id with its picture decoded, on an open connection.
Figures questionFloor(const BenchBank& bank, int runs) {
    QRandomGenerator random(7);
    BankConnection open(AppFilePath(BankFileName()), BankPassPhrase());
    return Measure(runs, [&]() {
        ResultTable t =
            open.Query(TestRecordSql(kTableKm1, QString::number(5 * random.bounded(1, bank.km1Count / 5))));
        QByteArray bytes = t.BlobStream(t.ColumnCount() - 1);
        QBuffer buffer(&bytes);
        QImageReader(&buffer, "jpeg").read();
    });
}

void benchExam(const BenchBank& bank) {
    Dialogs::SetTestMode(true);
    QFile config(QStringLiteral("Config.ini"));
    config.open(QIODevice::WriteOnly);
    config.write("[RivadeZara]\nCar=1\n");
    config.close();
    CreateAllWindows();
    ShowMainWindow();

    // 确定 of the start window: the small-car paper drawn, laid out and question 1 shown.
    BankConnection open(AppFilePath(BankFileName()), BankPassPhrase());
    const QString paper = PaperStatement(ExamPaper::SmallCar);
    const Figures composeFloor = Measure(50, [&]() { open.Query(paper); });
    open.Close();
    // Each run ends when the window has painted question 1 (offscreen, painting happens as events run).
    const auto composeOnce = [&]() {
        FrmMock1->ExamSubject = kExamSubjectOne;
        ControlOf<QPushButton>(FrmMock1, "btnStart")->click();
        QCoreApplication::processEvents();
    };
    QElapsedTimer firstTimer;
    firstTimer.start();
    composeOnce(); // the first paint of the exam window, as a learner's first exam
    const Figures composeFirst{double(firstTimer.nsecsElapsed()) / 1e6,
                               double(firstTimer.nsecsElapsed()) / 1e6};
    const Figures compose = Measure(200, composeOnce);

    // 下一题 of the exam window, to the question fully shown.
    const Figures nextFloor = questionFloor(bank, 1000);
    QPushButton* examNext = ControlOf<QPushButton>(FrmMock2, "btnNext");
    const Figures next = Measure(1000, [&]() { examNext->click(); });
    DestroyAllWindows();

    std::printf("exam_compose_first value_ms=%.3f\n", composeFirst.medianMs);
    PrintFigure("exam_compose", compose, &composeFloor);
    PrintFigure("exam_next_question", next, &nextFloor);
}

// The score window over 1,000 stored papers of 100 answers each, opened and drawn.
void benchScoreHistory() {
    QFile::remove(ScoreHistory::DefaultPath());
    {
        ScoreHistory history;
        QRandomGenerator random(11);
        for (int i = 0; i < 1000; ++i) {
            PaperRecord paper;
            paper.takenAt = QDateTime::currentDateTime().addSecs(-3600 * (1000 - i));
            paper.score = random.bounded(60, 101);
            paper.answered = 100;
            paper.secondsUsed = random.bounded(600, 2700);
            for (int q = 0; q < 100; ++q)
                paper.answers << PaperAnswer{1 + q % 4, random.bounded(100) < paper.score};
            history.add(paper);
        }
    }
    TFrmScoreHistory window;
    const Figures open = Measure(20, [&]() {
        window.ShowHistory(kSubjectOnePaper);
        window.grab();
    });
    PrintFigure("history_open", open, nullptr);
}

// ---- The learner's progress ----

// 20,000 answers over the last 60 days to the questions of the bus class, a third of them wrong.
void fillProgress(int car) {
    CloseLearnerProgress();
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(ProgressStore::DefaultPath() + QLatin1String(suffix));
    const QVector<QuestionInfo> questions = ClassQuestions(car);
    ProgressStore store;
    BankConnection raw(ProgressStore::DefaultPath(), QString());
    raw.Exec("begin");
    QRandomGenerator random(5);
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < 20000; ++i) {
        const QuestionInfo& q = questions[random.bounded(int(questions.size()))];
        raw.ExecWithValues("insert into tb_Answer (Subject, Question, Hash, IsRight, Millis, AnsweredAt)"
                           " values (?, ?, ?, ?, ?, ?)",
                           {kProgressSubjectOne, q.id, q.hash, random.bounded(3) ? 1 : 0,
                            random.bounded(2000, 15000),
                            now.addSecs(-60 * 24 * 60 * 60 + 259 * i).toMSecsSinceEpoch()});
    }
    raw.Exec("commit");
}

void benchLearning() {
    Dialogs::SetTestMode(true);
    QFile config(QStringLiteral("Config.ini"));
    config.open(QIODevice::WriteOnly);
    config.write("[RivadeZara]\nCar=2\n");
    config.close();
    constexpr int kBus = 2;
    fillProgress(kBus);
    CreateAllWindows();
    ShowMainWindow();
    AnswerEvent one;
    one.question = 1;
    one.hash = QStringLiteral("0123456789abcdef");
    one.right = true;
    one.millis = 4000;
    const Figures record = Measure(200, [&]() {
        one.at = QDateTime::currentDateTime();
        LearnerProgress().addAnswer(one);
    });
    const Figures start = Measure(20, [&]() { StartSmartReview(kBus); });
    QPushButton* nextButton = PracticeButton("btnNext");
    const Figures next = Measure(200, [&]() { nextButton->click(); });
    const Figures progress = Measure(10, [&]() {
        ShowLearningProgress(kBus);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("TFrmLearningProgress"))
                w->grab();
    });
    ShowQuestionSearch();
    TFrmQuestionSearch* search = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<TFrmQuestionSearch*>(w))
            search = s;
    QLineEdit* searchBox = ControlOf<QLineEdit>(search, "edtSearch");
    int turn = 0;
    const Figures find = Measure(
        50, [&]() { searchBox->setText(++turn % 2 ? QStringLiteral("警告") : QStringLiteral("车道")); });
    DestroyAllWindows();
    PrintFigure("answer_record", record, nullptr);
    PrintFigure("review_start", start, nullptr);
    PrintFigure("review_next", next, nullptr);
    PrintFigure("progress_open", progress, nullptr);
    PrintFigure("search_learner", find, nullptr);
}

// ---- Import and upgrade ----

// A sheet of subject-one questions as an administrator has them: every column filled, a long analysis.
SheetTable importSheet(int rows) {
    SheetTable sheet{kTableKm1, {QStringList{"id"} + ImportColumnNames()}};
    for (int i = 1; i <= rows; ++i)
        sheet.rows.push_back(
            {QString::number(i), QString::number(1 + i % 4), "AC",
             QStringLiteral("第%1题：驾驶机动车在高速公路上发生故障时，应当在车后多少米以外设置警告标志？")
                 .arg(i),
             i % 5 ? QString() : QStringLiteral("k1-%1.jpg").arg(i), "50米", "100米", "150米", "200米", "C",
             QStringLiteral("《道路交通安全法实施条例》规定，机动车在高速公路上发生故障时，"
                            "警告标志应当设置在故障车来车方向150米以外。")
                 .repeated(3)});
    return sheet;
}

// A question-list page of `count` questions in the layout of the extraction, judge and choice in turn.
QString questionListPage(int count) {
    QString page = QStringLiteral("<html><body><table>\n");
    for (int i = 1; i <= count; ++i) {
        const bool judge = i % 2;
        page += QStringLiteral("<tr><td><em>%1</em></td><td><a href=\"/q/%1.html\" target=_blank>").arg(i);
        page += QStringLiteral("第%1题：夜间在道路上会车时，距对向来车多远改用近光灯？").arg(i);
        if (!judge)
            page += QStringLiteral("<br/>A、50米<br/>B、100米<br/>C、150米<br/>D、200米");
        page += QStringLiteral(
                    "</a></td><td width=\"80\" class=\"DAV\"><strong id=\"DA%1\">%2</strong></td></tr>\n")
                    .arg(i)
                    .arg(judge ? QStringLiteral("对") : QStringLiteral("C"));
    }
    return page + QStringLiteral("</table></body></html>\n");
}

// 500 subject-four questions, each naming a picture of its own; no picture rows yet.
void makePictureBank(const QString& folder, int pictures) {
    BankContent content = LoadBankSources(DefaultBankSourceDir()).content;
    content.km1.clear();
    content.picsKm1.clear();
    content.picsKm4.clear();
    content.km4.clear();
    for (int i = 1; i <= pictures; ++i) {
        BankQuestion q;
        q.chapter = 1 + i % 7;
        q.special = "BE";
        q.question = QStringLiteral("图片题%1").arg(i);
        q.answer = QStringLiteral("对");
        q.picName = QStringLiteral("p%1.jpg").arg(i);
        content.km4 << q;
    }
    BuildBank(QDir(folder).filePath(BankFileName()), BankPassPhrase(), content);
}

// The import page and the upgrade window, as the administrator uses them: rows of a workbook, a picture
// folder, and the extraction of a pasted page. Rows are stored a batch to a transaction, pictures each
// on its own.
void benchImport() {
    Dialogs::SetTestMode(true);
    QTemporaryDir root;
    const int rows = 1500;
    const SheetTable sheet = importSheet(rows);
    const QString workbook = QDir(root.path()).filePath("RivadeZara_Excel.xlsx");
    WriteWorkbook(workbook, {sheet});

    // Floor: the same insert per row on an open connection in autocommit. Its rows are removed again, so
    // that the import finds every row of the sheet new.
    BankConnection open(AppFilePath(BankFileName()), BankPassPhrase());
    const QString lastBefore =
        open.Query(QStringLiteral("select coalesce(max(id), 0) from tb_Test_Km1")).FieldValueAt(0);
    int next = 1;
    const Figures rowFloor = Measure(300, [&]() {
        open.Exec(SheetRowInsertSql(kTableKm1, sheet.rows[size_t(next)].mid(1)));
        next = next % rows + 1;
    });
    open.Exec(QStringLiteral("delete from tb_Test_Km1 where id > ") + lastBefore);
    open.Close();

    // The preview of a sheet of 4,000 rows: read whole and sorted against the bank's questions.
    const QString largeWorkbook = QDir(root.path()).filePath("large.xlsx");
    WriteWorkbook(largeWorkbook, {importSheet(4000)});
    int previewed = 0;
    const Figures preview =
        Measure(5, [&] { previewed = int(PreviewOf(largeWorkbook, kTableKm1).fresh.size()); });

    CreateAllWindows();
    ShowMainWindow();
    FrmDataManager->show();
    ControlOf<QLineEdit>(FrmDataManager, "edExcel")->setText(workbook);
    QElapsedTimer timer;
    timer.start();
    ControlOf<QPushButton>(FrmDataManager, "btnImport1")->click();
    const double importMs = double(timer.nsecsElapsed()) / 1e6;
    const bool imported = ControlOf<QLabel>(FrmDataManager, "lblSuccess")->text() == QString::number(rows);

    // Extraction of a pasted page of 1,000 questions in the upgrade window.
    FrmDataUpdate->show();
    ControlOf<QPlainTextEdit>(FrmDataUpdate, "memHtml")->setPlainText(questionListPage(1000));
    timer.restart();
    ControlOf<QPushButton>(FrmDataUpdate, "btnAnalysis")->click();
    const double extractMs = double(timer.nsecsElapsed()) / 1e6;
    const bool extracted =
        ControlOf<QPushButton>(FrmDataUpdate, "btnMsg")->text() == QStringLiteral("1000") &&
        FrmDataUpdate->Cells.Cell(6, 1000) == QStringLiteral("200米");

    // The same for a page of 20,000 questions, a whole bank pasted at once: each run extracts anew over
    // the grid the last one filled.
    ControlOf<QPlainTextEdit>(FrmDataUpdate, "memHtml")->setPlainText(questionListPage(20000));
    QPushButton* analyse = ControlOf<QPushButton>(FrmDataUpdate, "btnAnalysis");
    const Figures extractLarge = Measure(5, [&] { analyse->click(); });
    const bool extractedLarge =
        ControlOf<QPushButton>(FrmDataUpdate, "btnMsg")->text() == QStringLiteral("20000") &&
        FrmDataUpdate->Cells.Cell(6, 20000) == QStringLiteral("200米") &&
        FrmDataUpdate->Cells.Cell(7, 20000) == QStringLiteral("C") &&
        FrmDataUpdate->Cells.Cell(7, 19999) == QStringLiteral("对");
    DestroyAllWindows();

    // 500 pictures of 30 KB from the folder beside the workbook, in a bank of their own.
    const int pictures = 500;
    const QString previous = QDir::currentPath();
    QTemporaryDir pictureBank;
    makePictureBank(pictureBank.path(), pictures);
    QDir(root.path()).mkpath("RivadeZara_Picture/Picture_Km4");
    QRandomGenerator random(5);
    for (int i = 1; i <= pictures; ++i) {
        QFile file(
            QDir(root.path()).filePath(QStringLiteral("RivadeZara_Picture/Picture_Km4/p%1.jpg").arg(i)));
        file.open(QIODevice::WriteOnly);
        QByteArray bytes(30 * 1024, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        file.write(bytes);
    }
    QDir::setCurrent(pictureBank.path());
    CreateAllWindows();
    ShowMainWindow();
    FrmDataManager->show();
    ControlOf<QLineEdit>(FrmDataManager, "edExcel")->setText(workbook);
    timer.restart();
    ControlOf<QPushButton>(FrmDataManager, "btnImportPic4")->click();
    const double picturesMs = double(timer.nsecsElapsed()) / 1e6;
    const bool picturesStored =
        ControlOf<QLabel>(FrmDataManager, "lblSuccess")->text() == QString::number(pictures);
    DestroyAllWindows();
    DrvForgetConnection();
    QDir::setCurrent(previous);

    std::printf("import_rows value_per_s=%.1f per_row_ms=%.3f floor_ms=%.3f ratio=%.2f\n",
                rows / (importMs / 1000), importMs / rows, rowFloor.medianMs,
                importMs / rows / rowFloor.medianMs);
    std::printf("import_pictures value_ms=%.1f value_per_s=%.1f\n", picturesMs,
                pictures / (picturesMs / 1000));
    std::printf("extract_html value_ms=%.1f\n", extractMs);
    PrintFigure("extract_html_20000", extractLarge, nullptr);
    PrintFigure("import_preview", preview, nullptr);
    if (!imported || !extracted || !extractedLarge || !picturesStored || previewed != 4000)
        std::printf(
            "import_check failed: rows %d, extraction %d, large extraction %d, pictures %d, preview %d\n",
            int(imported), int(extracted), int(extractedLarge), int(picturesStored), previewed);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("OSTREL_NO_SOUND", "1");
    previousMessageHandler = qInstallMessageHandler(withoutRaiseWarnings);
    OstrelApplication app(argc, argv);
    const BenchBank bank = MakeRealisticBank();
    // OSTREL_BENCH_ONLY=learning (or import) runs those figures alone.
    if (qEnvironmentVariable("OSTREL_BENCH_ONLY") == QStringLiteral("learning")) {
        benchLearning();
        return 0;
    }
    if (qEnvironmentVariable("OSTREL_BENCH_ONLY") == QStringLiteral("import")) {
        benchImport();
        return 0;
    }
    benchBankLayer(bank);
    benchPractice(bank);
    benchManage(bank);
    benchExam(bank);
    benchScoreHistory();
    benchLearning();
    benchImport();
    return 0;
}
