// What the learner sees of the practice and exam windows: pressed letters of a multiple choice, where the
// keys go, the progress line, the side bar's highlight, the exam sheet's colours, the review of wrong
// questions and the picture viewer.
#include "core/practice/SheetRecord.h"
#include "core/store/DrvHelper.h"
#include "exam/Mock0Frm.h"
#include "exam/Mock1Frm.h"
#include "exam/Mock2Frm.h"
#include "exam/SubmitFrm.h"
#include "practice/Km1ChapterFrm.h"
#include "practice/Km4WrongFrm.h"
#include "tests/TestBank.h"
#include "tests/gui/SideBarTestSupport.h"
#include "widgets/BigPicFrm.h"
#include "widgets/Skins.h"
#include "widgets/WindowRegistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

// The colour a grabbed button shows inside its border, away from its text.
QColor buttonFill(QPushButton* button) {
    const QImage image = button->grab().toImage();
    return image.pixelColor(5, image.height() / 2);
}

// A paper of known questions, in id order, started as a new exam.
void loadKnownPaper(const QString& table, const QStringList& ids) {
    FrmMock2->PaperTable = table;
    FrmMock2->LoadPaper(SqlText({" select id, Answer ", " from " + table,
                                 " where id in ( " + ids.join(',') + " ) ", " order by id "}));
    FrmMock2->StartExam();
}

// Sends a key to whatever has the focus, as the keyboard would.
void press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
}

void activate(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Chooses item `index` of a drop-down as the learner does: the list opened, the item picked from it.
void chooseInDropDown(QComboBox* box, int index) {
    box->setFocus();
    box->showPopup();
    QAbstractItemView* list = box->view();
    list->setCurrentIndex(box->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
}

// The exam sheet's cell of question n as grabbed: its fill (inside the frame), the colour of its number (the
// pixel farthest from the fill) and the colour at its left edge, where the current cell has its frame.
struct CellLook {
    QColor fill, ink, edge;
};
CellLook examCell(int n) {
    auto* sheet = Find<AnswerSheet>(FrmMock2, "sgUp");
    const QImage shot = sheet->viewport()->grab().toImage();
    const QRect cell = sheet->visualRect(sheet->model()->index((n - 1) / 10, (n - 1) % 10));
    CellLook look;
    look.fill = shot.pixelColor(cell.topLeft() + QPoint(4, 4));
    look.edge = shot.pixelColor(cell.left() + 1, cell.center().y());
    look.ink = look.fill;
    for (int y = cell.top() + 4; y < cell.bottom() - 3; ++y)
        for (int x = cell.left() + 4; x < cell.right() - 3; ++x)
            if (ContrastRatio(shot.pixelColor(x, y), look.fill) > ContrastRatio(look.ink, look.fill))
                look.ink = shot.pixelColor(x, y);
    return look;
}

QString configWith(const QString& lines) {
    return QStringLiteral("[RivadeZara]\nAutoNext=0\n") + lines;
}

} // namespace

class TestLearnerView : public QObject {
    Q_OBJECT
  private slots:
    void init() { Dialogs::Shown().clear(); }

    // The letters of a multiple choice stay pressed while chosen, in every skin and in both windows; the
    // pressed look differs plainly from the plain one.
    void chosenLettersStayPressed_data() {
        QTest::addColumn<int>("skin");
        QTest::addColumn<bool>("exam");
        for (const SkinTheme& theme : SkinThemes()) {
            QTest::newRow(qPrintable(theme.entry + " practice")) << theme.value << false;
            QTest::newRow(qPrintable(theme.entry + " exam")) << theme.value << true;
        }
    }
    void chosenLettersStayPressed() {
        QFETCH(int, skin);
        QFETCH(bool, exam);
        GuiSession session(FixtureContent(), configWith(QStringLiteral("Car=5\nSkin=%1\n").arg(skin)));
        QVERIFY(session.start());
        QWidget* window = FrmMain;
        if (exam) {
            loadKnownPaper("tb_Test_Km4", {"1", "2"});
            window = FrmMock2;
        }
        const QString ok = exam ? "btnSelectedOK" : "sbtnSelectedOK";
        QPushButton* a = Find<QPushButton>(window, "btnA");
        QPushButton* b = Find<QPushButton>(window, "btnB");
        QPushButton* d = Find<QPushButton>(window, "btnD");
        QVERIFY(a->isVisible() && window->findChild<QPushButton*>(ok)->isVisible()); // a multiple choice
        const QColor plain = buttonFill(a);
        Click(a);
        Click(d);
        QCOMPARE(Find<QLabel>(window, "lblUserAnswer")->text(), QString("AD"));
        QVERIFY(a->isChecked() && d->isChecked() && !b->isChecked());
        const QColor pressed = buttonFill(a);
        QVERIFY2(ContrastRatio(pressed, plain) >= 2.0,
                 qPrintable(pressed.name() + " against " + plain.name()));
        QCOMPARE(buttonFill(b), plain);
        Click(a); // chosen again: no longer pressed
        QVERIFY(!a->isChecked());
        QCOMPARE(buttonFill(a), plain);
        Click(b);
        Click(window->findChild<QPushButton*>(ok));
        QCOMPARE(ParseSheetRecord(exam ? FrmMock2->CurrentCell : Panel()->CurrentCell).answer, QString("BD"));
        if (exam) // the committed answer stays shown on the locked buttons
            QVERIFY(!b->isEnabled() && b->isChecked() && d->isChecked() && !a->isChecked());
        Click(Find<QPushButton>(window, "btnNext")); // a judgement: plain buttons again
        QVERIFY(!a->isCheckable() && !a->isChecked());
    }

    // The right or wrong mark lies after the learner's answer, however long, and clear of the right answer.
    void verdictMarkBesideTheAnswer_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("fontItem");
        QTest::newRow("A, 10 px") << "A" << 1;
        QTest::newRow("ACD, 10 px") << "ACD" << 1;
        QTest::newRow("ACD, 30 px") << "ACD" << 21;
        QTest::newRow("ABD, 30 px") << "ABD" << 21;
        QTest::newRow("ABCD, 30 px") << "ABCD" << 21;
    }
    void verdictMarkBesideTheAnswer() {
        QFETCH(QString, letters);
        QFETCH(int, fontItem);
        GuiSession session(FixtureContent(),
                           configWith(QStringLiteral("Car=5\nFontSize=%1\n").arg(fontItem)));
        QVERIFY(session.start());
        for (QChar letter : letters)
            Click(Find<QPushButton>(FrmMain, qPrintable(QStringLiteral("btn") + letter)));
        Click(Find<QPushButton>(FrmMain, "sbtnSelectedOK"));
        auto* answer = Find<QLabel>(FrmMain, "lblUserAnswer");
        QCOMPARE(answer->text(), letters);
        QLabel* mark = Find<QLabel>(FrmMain, letters == "ABD" ? "imgRight" : "imgWrong");
        QVERIFY(mark->isVisible());
        const QRect text(answer->pos(), QSize(answer->fontMetrics().horizontalAdvance(letters),
                                              answer->fontMetrics().height()));
        QVERIFY2(!mark->geometry().intersects(text),
                 qPrintable(QString("mark at x %1, text ends at %2").arg(mark->x()).arg(text.right())));
        QVERIFY(!mark->geometry().intersects(Find<QLabel>(FrmMain, "lblAnswerCaption")->geometry()));
        QWidget* area = Find<QWidget>(FrmMain, "gbAnswerArea");
        QCOMPARE(area->childAt(text.center()), answer);
        QCOMPARE(area->childAt(mark->geometry().center()), mark);
    }

    // After a choice in a drop-down of the answer area or in the skin list the keys answer and step again:
    // the answer sheet has the focus, and PageDown and PageUp move instead of changing the choice.
    void keysReturnToTheSheetAfterAChoice_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::newRow("font size") << "cbFontSize" << 21;
        QTest::newRow("learning mode") << "cbAutoNext" << 1;
        QTest::newRow("sound") << "cbSound" << 0;
        QTest::newRow("skin list") << "TFrameSkin" << 3;
    }
    void keysReturnToTheSheetAfterAChoice() {
        QFETCH(QString, control);
        QFETCH(int, index);
        GuiSession session(FixtureContent(), configWith("Car=1\nFontSize=5\n"));
        QVERIFY(session.start());
        activate(FrmMain);
        auto* box = FrmMain->findChild<QComboBox*>(control);
        if (box) {
            chooseInDropDown(box, index);
            QCOMPARE(box->currentIndex(), index);
        } else {
            ClickEntry(OpenFrame(8), index);
            QCOMPARE(IniValue("Skin"), QString::number(index + 1));
        }
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(FrmMain, "sgUp"));
        press(Qt::Key_PageDown);
        QCOMPARE(Panel()->CurrentNo, 2);
        press(Qt::Key_PageUp);
        QCOMPARE(Panel()->CurrentNo, 1);
        press(Qt::Key_B); // question 1 is a single choice
        QCOMPARE(Find<QLabel>(FrmMain, "lblUserAnswer")->text(), QString("B"));
        if (box)
            QCOMPARE(box->currentIndex(), index);
    }

    // Enter presses the focused button in every window; in the answer windows 选好了 of a multiple choice
    // comes first.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("car");
        QTest::addColumn<bool>("exam");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("practice 显答案分析") << 1 << false << "btnShowAnswer" << true;
        QTest::newRow("practice 下一题") << 1 << false << "btnNext" << true;
        QTest::newRow("practice 设为错题") << 1 << false << "btnSetWrong" << true;
        QTest::newRow("practice multiple choice: 选好了 first") << 5 << false << "btnNext" << false;
        QTest::newRow("exam 下一题 on a judgement") << 1 << true << "btnNext" << true;
        QTest::newRow("exam 交卷") << 1 << true << "btnSubmit" << true;
    }
    void enterPressesTheFocusedButton() {
        QFETCH(int, car);
        QFETCH(bool, exam);
        QFETCH(QString, button);
        QFETCH(bool, pressed);
        GuiSession session(FixtureContent(), configWith(QStringLiteral("Car=%1\n").arg(car)));
        QVERIFY(session.start());
        QWidget* window = FrmMain;
        if (exam) {
            loadKnownPaper("tb_Test_Km4", {"2", "3"}); // two judgements
            window = FrmMock2;
        }
        activate(window);
        auto* target = Find<QPushButton>(window, qPrintable(button));
        target->setFocus();
        QSignalSpy clicks(target, &QPushButton::clicked);
        press(Qt::Key_Return);
        QCOMPARE(clicks.count(), pressed ? 1 : 0);
        if (!pressed) // the multiple choice was handed in instead
            QCOMPARE(ParseSheetRecord(Panel()->CurrentCell).mark, QString("0"));
        FrmSubmit->hide();
    }

    // The exam notice window starts the exam on Enter, wherever the focus is in it.
    void enterStartsTheExam() {
        GuiSession session(FixtureContent(), configWith("Car=1\n"));
        QVERIFY(session.start());
        activate(FrmMock0);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(FrmMock0, "sSpeedButton1"));
        press(Qt::Key_Enter);
        QVERIFY(!FrmMock0->isVisible());
        QVERIFY(FrmMock1->isVisible());
        FrmMock1->hide();
        activate(FrmMock0);
        FrmMock0->setFocus(); // no button focused
        QTest::keyClick(FrmMock0, Qt::Key_Return);
        QVERIFY(!FrmMock0->isVisible());
        QVERIFY(FrmMock1->isVisible());
        FrmMock1->hide();
    }

    // 选好了 names its key as the other answer buttons do, after its own hint.
    void selectedOkNamesItsKey() {
        GuiSession session(FixtureContent());
        QVERIFY(session.start());
        const QString hint = Find<QPushButton>(FrmMain, "sbtnSelectedOK")->toolTip();
        QVERIFY2(hint.endsWith("快捷键：Enter") && hint.startsWith("多选题"), qPrintable(hint));
        QCOMPARE(Find<QPushButton>(FrmMock2, "btnSelectedOK")->toolTip(), QString("快捷键：Enter"));
    }

    // The progress line follows every step and answer of the loaded list. Subject four of the fixture:
    // question 1 a multiple choice (ABD), questions 2 … 7 judgements (错).
    void progressLine_data() {
        QTest::addColumn<QString>("steps"); // n next, p previous, r right, w wrong, a letter A
        QTest::addColumn<QString>("line");
        QTest::newRow("fresh list") << ""
                                    << "第 1 / 7 题 · 已答 0 · 答对 0（0%）";
        QTest::newRow("stepped") << "nn"
                                 << "第 3 / 7 题 · 已答 0 · 答对 0（0%）";
        QTest::newRow("one right") << "nr"
                                   << "第 2 / 7 题 · 已答 1 · 答对 1（100%）";
        QTest::newRow("two of three") << "nrnwnr"
                                      << "第 4 / 7 题 · 已答 3 · 答对 2（67%）";
        QTest::newRow("one of three") << "nrnwnw"
                                      << "第 4 / 7 题 · 已答 3 · 答对 1（33%）";
        QTest::newRow("answered again counts once") << "nwr"
                                                    << "第 2 / 7 题 · 已答 1 · 答对 1（100%）";
        QTest::newRow("letters alone commit nothing") << "a"
                                                      << "第 1 / 7 题 · 已答 0 · 答对 0（0%）";
        QTest::newRow("back again") << "nrnwp"
                                    << "第 2 / 7 题 · 已答 2 · 答对 1（50%）";
    }
    void progressLine() {
        QFETCH(QString, steps);
        QFETCH(QString, line);
        GuiSession session(FixtureContent(), configWith("Car=5\n"));
        QVERIFY(session.start());
        const QMap<QChar, const char*> buttons = {
            {'n', "btnNext"}, {'p', "btnPre"}, {'r', "btnWrong"}, {'w', "btnRight"}, {'a', "btnA"}};
        for (QChar step : steps)
            Click(Find<QPushButton>(FrmMain, buttons.value(step)));
        auto* progress = Find<QLabel>(FrmMain, "lblProgress");
        QCOMPARE(progress->text(), line);
        QVERIFY(progress->isVisible());
        QVERIFY(Panel()->title().endsWith("「01.顺序练习」")); // the caption keeps its text
        // A new list starts the count afresh.
        Click(Find<QPushButton>(FrmMain, "btnNext"));
        FrmMain->findChild<PracticePanel*>()->startList(QString(), "「01.顺序练习」");
        QCOMPARE(progress->text(), QString("第 1 / 7 题 · 已答 0 · 答对 0（0%）"));
    }

    // The line is whole and uncovered at every font item, on a wide and on a small screen's window.
    void progressLineFits_data() {
        QTest::addColumn<int>("fontItem");
        QTest::addColumn<QSize>("window");
        for (int item = 1; item <= 21; item += 4) {
            QTest::newRow(qPrintable(QString("item %1 wide").arg(item))) << item << QSize(1366, 740);
            QTest::newRow(qPrintable(QString("item %1 small").arg(item))) << item << QSize(1024, 560);
        }
        QTest::newRow("item 21 small") << 21 << QSize(1024, 560);
    }
    void progressLineFits() {
        QFETCH(int, fontItem);
        QFETCH(QSize, window);
        GuiSession session(FixtureContent(),
                           configWith(QStringLiteral("Car=1\nFontSize=%1\n").arg(fontItem)));
        QVERIFY(session.start());
        FrmMain->resize(window);
        for (int i = 0; i < 3; ++i)
            Click(Find<QPushButton>(FrmMain, "btnNext"));
        Click(Find<QPushButton>(FrmMain, "btnA"));
        auto* progress = Find<QLabel>(FrmMain, "lblProgress");
        QVERIFY(progress->text().startsWith("第 4 / 8 题"));
        // The longest line of a big bank fits as well.
        for (const QString& text :
             {progress->text(), QString("第 1298 / 1298 题 · 已答 1298 · 答对 1298（100%）")})
            QVERIFY2(progress->fontMetrics().horizontalAdvance(text) <= progress->contentsRect().width(),
                     qPrintable(text));
        QWidget* area = progress->parentWidget();
        QVERIFY(area->rect().contains(progress->geometry()));
        for (QWidget* other : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (other != progress && other->isVisible())
                QVERIFY2(!other->geometry().intersects(progress->geometry()),
                         qPrintable(other->objectName()));
        const QRect box = progress->geometry();
        for (int x = box.left() + 1; x < box.right(); x += 20)
            QCOMPARE(area->childAt(x, box.center().y()), progress);
        QWidget* question = Find<QWidget>(FrmMain, "questionArea");
        QVERIFY(!question->geometry().intersects(area->geometry()));
    }

    // One practice entry is lit, the one of the loaded list, and the class entry follows the class in use,
    // also when a selector window or the other subject switched it.
    void sideBarLightsTheListInUse_data() {
        QTest::addColumn<int>("car");
        QTest::addColumn<QStringList>("steps"); // "item:entry" clicks a side-bar entry, or a selector's start
        QTest::addColumn<int>("km1");           // the lit entry of each frame, -1 for none
        QTest::addColumn<int>("km4");
        QTest::addColumn<int>("selectCar");
        QTest::newRow("start, small car") << 1 << QStringList{} << 0 << -1 << 0;
        QTest::newRow("start, subject four") << 5 << QStringList{} << -1 << 0 << -1;
        QTest::newRow("subject four random") << 1 << QStringList{"5:1"} << -1 << 1 << -1;
        QTest::newRow("truck, subject four, then the chapter window")
            << 1 << QStringList{"1:2", "5:0", "2:2", "km1 chapters"} << 2 << -1 << 0;
        QTest::newRow("bus random") << 1 << QStringList{"1:1", "2:1"} << 1 << -1 << 1;
        QTest::newRow("exam entry leaves the list lit") << 1 << QStringList{"2:5"} << 0 << -1 << 0;
        QTest::newRow("selector opened, not started") << 1 << QStringList{"2:1", "2:3"} << 1 << -1 << 0;
        QTest::newRow("article") << 3 << QStringList{"2:8"} << 0 << -1 << 2;
        QTest::newRow("subject four wrong questions")
            << 2 << QStringList{"5:4", "km4 wrong"} << -1 << 4 << -1;
        QTest::newRow("back to subject one") << 5 << QStringList{"5:1", "2:0"} << 0 << -1 << 0;
    }
    void sideBarLightsTheListInUse() {
        QFETCH(int, car);
        QFETCH(QStringList, steps);
        QFETCH(int, km1);
        QFETCH(int, km4);
        QFETCH(int, selectCar);
        GuiSession session(SideBarContent(), QStringLiteral("[RivadeZara]\nCar=%1\n").arg(car));
        QVERIFY(session.start());
        for (const QString& step : steps) {
            if (step == "km1 chapters")
                Click(Find<QPushButton>(FrmKm1Chapter, "sbtnOrder"));
            else if (step == "km4 wrong")
                Click(Find<QPushButton>(FrmKm4Wrong, "sbtnRandom"));
            else
                ClickEntry(OpenFrame(step.section(':', 0, 0).toInt()), step.section(':', 1).toInt());
        }
        const QColor accent = SkinThemes().at(0).accent; // the design-time skin
        const QList<QPair<int, int>> frames = {{2, km1}, {5, km4}, {1, selectCar}};
        for (const auto& [item, expected] : frames) {
            QTreeWidget* tv = FrameTree(OpenFrame(item));
            const int practiceEntries = item == 1 ? 4 : 6;
            const QImage shot = tv->viewport()->grab().toImage();
            QList<int> lit;
            for (int pos = 0; pos < practiceEntries; ++pos) {
                const QRect row = tv->visualItemRect(tv->topLevelItem(pos));
                if (shot.pixelColor(row.right() - 4, row.center().y()) == accent)
                    lit << pos;
            }
            QCOMPARE(lit, expected < 0 ? QList<int>{} : QList<int>{expected});
        }
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != FrmMain)
                window->hide();
    }

    // The numbers of the exam sheet stand out from right, wrong and current cells, and the current cell has
    // a frame of its own, in every skin.
    void examSheetReadable_data() {
        QTest::addColumn<int>("skin");
        for (const SkinTheme& theme : SkinThemes())
            QTest::newRow(qPrintable(theme.entry)) << theme.value;
    }
    void examSheetReadable() {
        QFETCH(int, skin);
        GuiSession session(ExamContent({3, 0, 0, 0}, {}), configWith(QStringLiteral("Skin=%1\n").arg(skin)));
        QVERIFY(session.start());
        loadKnownPaper("tb_Test_Km1", {"1", "2", "3"}); // single B, multiple AC, judgement 对
        Click(Find<QPushButton>(FrmMock2, "btnA"));     // wrong
        Click(Find<QPushButton>(FrmMock2, "btnNext"));
        for (const char* button : {"btnA", "btnC", "btnSelectedOK"}) // right
            Click(Find<QPushButton>(FrmMock2, button));
        Click(Find<QPushButton>(FrmMock2, "btnNext"));
        QCOMPARE(FrmMock2->CurrentNo, 3);
        const auto says = [](const CellLook& look) {
            return look.ink.name() + " on " + look.fill.name() + ", edge " + look.edge.name();
        };
        // The high-contrast skin darkens the red and green so that white numbers and marks stand out.
        const QList<QPair<int, QColor>> answered =
            HighContrastSkinInUse()
                ? QList<QPair<int, QColor>>{{1, QColor(110, 0, 0)}, {2, QColor(0, 72, 0)}}
                : QList<QPair<int, QColor>>{{1, QColor(255, 0, 0)}, {2, QColor(0, 128, 0)}};
        for (const auto& [n, fill] : answered) { // wrong and right, not current: no frame
            const CellLook look = examCell(n);
            QCOMPARE(look.fill, fill);
            QVERIFY2(ContrastRatio(look.ink, look.fill) >= 4.5, qPrintable(says(look)));
            QCOMPARE(look.edge, look.fill);
        }
        for (int n : {3, 1, 2}) { // the current cell: unanswered, wrong, right
            FrmMock2->SelectQuestion(n);
            const CellLook look = examCell(n);
            QVERIFY2(ContrastRatio(look.ink, look.fill) >= 4.5, qPrintable(says(look)));
            QVERIFY2(ContrastRatio(look.edge, look.fill) >= 3.0, qPrintable(says(look)));
        }
    }
    // After the hand-in 查看错题 lists the paper's wrong and unanswered questions with both answers and the
    // analysis; activating one shows it in the exam window.
    void reviewOfWrongQuestions_data() {
        QTest::addColumn<QStringList>("answers"); // per question: a letter key, "ok", or "" for none
        QTest::addColumn<QStringList>("listed");  // number|yours|right of each entry
        QTest::newRow("wrong, right, unanswered")
            << QStringList{"A", "A C ok", ""} << QStringList{"1|A|B", "3|未作答|对"};
        QTest::newRow("all right") << QStringList{"B", "A C ok", "right"} << QStringList{};
        QTest::newRow("none answered")
            << QStringList{"", "", ""} << QStringList{"1|未作答|B", "2|未作答|AC", "3|未作答|对"};
        QTest::newRow("multiple choice wrong") << QStringList{"B", "A ok", "right"} << QStringList{"2|A|AC"};
    }
    void reviewOfWrongQuestions() {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, listed);
        GuiSession session(ExamContent({3, 0, 0, 0}, {}), configWith(""));
        QVERIFY(session.start());
        loadKnownPaper("tb_Test_Km1", {"1", "2", "3"}); // single B, multiple AC, judgement 对
        auto* review = Find<QPushButton>(FrmMock2, "btnReviewWrong");
        QVERIFY(!review->isVisible());
        for (const QString& answer : answers) {
            for (const QString& key : answer.split(' ', Qt::SkipEmptyParts))
                Click(Find<QPushButton>(FrmMock2, key == "ok"      ? "btnSelectedOK"
                                                  : key == "right" ? "btnRight"
                                                                   : qPrintable("btn" + key)));
            Click(Find<QPushButton>(FrmMock2, "btnNext"));
        }
        FrmSubmit->hide();
        FrmMock2->SubmitPaper();
        QVERIFY(review->isVisible());
        QCOMPARE(review->text(), QString("查看错题"));
        QCOMPARE(FrmMock2->childAt(review->geometry().center()), review);
        for (QWidget* other : FrmMock2->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (other != review && other->isVisible() && !other->isWindow())
                QVERIFY2(!other->geometry().intersects(review->geometry()), qPrintable(other->objectName()));
        Click(review);
        auto* window = FrmMock2->findChild<QWidget*>("TFrmReviewWrong");
        QVERIFY(window && window->isVisible());
        auto* list = Find<QTreeWidget>(window, "tvWrong");
        QStringList shown;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* entry = list->topLevelItem(i);
            shown << entry->text(0) + '|' + entry->text(2) + '|' + entry->text(3);
            QCOMPARE(entry->text(1), "科目一第1章试题" + entry->text(0));
            QCOMPARE(entry->text(4), QString("解析"));
        }
        QCOMPARE(shown, listed);
        if (listed.isEmpty()) {
            QCOMPARE(Find<QLabel>(window, "lblSummary")->text(), QString("本卷没有答错或未答的题。"));
            return;
        }
        QVERIFY(Find<QPlainTextEdit>(window, "memDetail")->toPlainText().contains("【考题分析】"));
        // An entry activated by Enter or a double click: the exam window shows that question and its sheet
        // moves there.
        auto* sheet = Find<AnswerSheet>(FrmMock2, "sgUp");
        for (const bool byKey : {true, false}) {
            QTreeWidgetItem* entry = list->topLevelItem(byKey ? list->topLevelItemCount() - 1 : 0);
            const int number = entry->text(0).toInt();
            FrmMock2->SelectQuestion(number == 1 ? 2 : 1);
            list->setCurrentItem(entry);
            if (byKey) {
                QTest::keyClick(list, Qt::Key_Return);
            } else {
                const QPoint at = list->visualItemRect(entry).center();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            }
            QCOMPARE(FrmMock2->CurrentNo, number);
            QCOMPARE(sheet->currentIndex(), sheet->model()->index(0, number - 1));
            QVERIFY(Find<QLabel>(FrmMock2, "lblQuestion")->text().startsWith(QString::number(number) + ". "));
        }
        // A new paper hides the button and the list of the old one.
        loadKnownPaper("tb_Test_Km1", {"1", "2"});
        QVERIFY(!review->isVisible() && !window->isVisible());
    }

    // The question text grows down to the answer area when a large font item needs it, so that its options
    // are shown whole rather than behind a scroll bar; a short text keeps the design height.
    void questionTextUsesTheRoom_data() {
        QTest::addColumn<int>("fontItem");
        QTest::addColumn<int>("length"); // characters of the question
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("grows");
        QTest::newRow("10 px, short") << 1 << 20 << false << false;
        QTest::newRow("20 px, short") << 11 << 10 << false << false;
        QTest::newRow("30 px, short") << 21 << 10 << false << true;
        QTest::newRow("30 px, longer") << 21 << 24 << false << true;
        QTest::newRow("30 px, beside the picture") << 21 << 4 << true << true;
        QTest::newRow("26 px, long") << 17 << 50 << false << true;
    }
    void questionTextUsesTheRoom() {
        QFETCH(int, fontItem);
        QFETCH(int, length);
        QFETCH(bool, picture);
        QFETCH(bool, grows);
        BankContent content = FixtureContent();
        content.km1[picture ? 0 : 6].question = QString(length, QChar(u'路')); // ids 1 and 7: single choices
        GuiSession session(content, configWith(QStringLiteral("Car=1\nFontSize=%1\n").arg(fontItem)));
        QVERIFY(session.start());
        FrmMain->resize(1366, 740);
        if (!picture)
            Panel()->SelectQuestion(7);
        auto* area = Find<QScrollArea>(FrmMain, "questionArea");
        auto* text = Find<QLabel>(FrmMain, "lblQuestion");
        QWidget* answers = Find<QWidget>(FrmMain, "gbAnswerArea");
        QVERIFY(text->text().endsWith("D. 丁"));
        QApplication::processEvents(); // the scroll area settles its bar after the text's change
        QVERIFY(area->geometry().bottom() < answers->geometry().top());
        QCOMPARE(area->height() > 308, grows);
        if (grows) // down to the answer area, whole
            QVERIFY2(
                answers->geometry().top() - area->geometry().bottom() < 30,
                qPrintable(QString("%1 px left").arg(answers->geometry().top() - area->geometry().bottom())));
        QVERIFY2(
            !area->verticalScrollBar()->isVisible(),
            qPrintable(
                QString("text %1 px in %2 px").arg(text->heightForWidth(text->width())).arg(area->height())));
    }

    // The viewer opens at the picture's own size, at most the screen's free area, and keeps the picture
    // whole in its proportions when the window is resized or maximised; what the picture leaves free is
    // the window's own background, nothing of the screen behind it.
    void viewerFollowsItsWindow_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("then"); // "", "resize", "maximise"
        QTest::addColumn<QSize>("window"); // expected client size; empty: the free area's at most
        QTest::addColumn<QSize>("shown");  // expected size of the drawn picture; empty: its proportions
        QTest::newRow("own size") << QSize(120, 80) << "" << QSize(120, 80) << QSize(120, 80);
        QTest::newRow("larger than the screen") << QSize(3000, 1500) << "" << QSize() << QSize();
        QTest::newRow("resized wider") << QSize(120, 80) << "resize" << QSize(600, 300) << QSize(450, 300);
        QTest::newRow("resized higher") << QSize(120, 80) << "resize" << QSize(300, 600) << QSize(300, 200);
        QTest::newRow("maximised") << QSize(120, 80) << "maximise" << QSize() << QSize();
    }
    void viewerFollowsItsWindow() {
        QFETCH(QSize, picture);
        QFETCH(QString, then);
        QFETCH(QSize, window);
        QFETCH(QSize, shown);
        GuiSession session(FixtureContent());
        QVERIFY(session.start());
        QImage image(picture, QImage::Format_RGB32);
        image.fill(QColor(200, 30, 30));
        FrmBigPic->OpenPicture(image);
        QVERIFY(FrmBigPic->isVisible());
        if (then == "resize")
            FrmBigPic->resize(window);
        if (then == "maximise") {
            FrmBigPic->showMaximized();
            QVERIFY(QTest::qWaitFor([] { return FrmBigPic->isMaximized(); }));
        }
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        if (window.isValid())
            QCOMPARE(FrmBigPic->size(), window);
        QVERIFY(FrmBigPic->width() <= free.width() && FrmBigPic->height() <= free.height());
        const QRect drawn(Find<PictureBox>(FrmBigPic, "imgTest")->mapTo(FrmBigPic, QPoint()),
                          Find<PictureBox>(FrmBigPic, "imgTest")->size());
        if (shown.isValid()) {
            QCOMPARE(drawn.size(), shown);
        } else { // as large as the window allows, in the picture's proportions
            QVERIFY(drawn.width() == FrmBigPic->width() || drawn.height() == FrmBigPic->height());
            QVERIFY(std::abs(drawn.width() * picture.height() - drawn.height() * picture.width()) <=
                    std::max(picture.width(), picture.height()));
        }
        QVERIFY(FrmBigPic->rect().contains(drawn));
        const QImage grabbed = FrmBigPic->grab().toImage();
        QCOMPARE(grabbed.pixelColor(drawn.center()), QColor(200, 30, 30));
        const QColor background = FrmBigPic->palette().color(QPalette::Window);
        for (const QPoint& corner : {QPoint(1, 1), QPoint(grabbed.width() - 2, grabbed.height() - 2)})
            if (!drawn.contains(corner))
                QCOMPARE(grabbed.pixelColor(corner), background);
        for (int y = 0; y < grabbed.height(); y += 7)
            for (int x = 0; x < grabbed.width(); x += 7)
                QCOMPARE(qAlpha(grabbed.pixel(x, y)), 255);
        FrmBigPic->showNormal();
        FrmBigPic->hide();
    }

    // The wheel and + / − zoom the picture from its fitted size; a picture larger than the window scrolls.
    void viewerZooms_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("factor");
        QTest::newRow("wheel forward") << "wheel+" << 1.25;
        QTest::newRow("wheel backward") << "wheel-" << 0.8;
        QTest::newRow("plus") << "+" << 1.25;
        QTest::newRow("plus twice") << "++" << 1.5625;
        QTest::newRow("minus") << "-" << 0.8;
        QTest::newRow("plus then minus") << "+-" << 1.0;
    }
    void viewerZooms() {
        QFETCH(QString, input);
        QFETCH(double, factor);
        GuiSession session(FixtureContent());
        QVERIFY(session.start());
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        FrmBigPic->OpenPicture(image);
        auto* area = Find<QScrollArea>(FrmBigPic, "pictureArea");
        const QPoint middle = area->viewport()->rect().center();
        if (input.startsWith("wheel")) {
            QWheelEvent wheel(middle, area->viewport()->mapToGlobal(middle), {},
                              {0, input.endsWith('+') ? 120 : -120}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(area->viewport(), &wheel);
        } else {
            for (QChar key : input)
                QTest::keyClick(FrmBigPic, key == '+' ? Qt::Key_Plus : Qt::Key_Minus);
        }
        QCOMPARE(FrmBigPic->size(), QSize(200, 100)); // the window stays, the picture changes
        QCOMPARE(Find<PictureBox>(FrmBigPic, "imgTest")->size(),
                 QSize(qRound(200 * factor), qRound(100 * factor)));
        QCOMPARE(area->horizontalScrollBar()->maximum() > 0, factor > 1.0);
        FrmBigPic->hide();
    }
};

OSTREL_GUI_TEST_MAIN(TestLearnerView)
#include "TestLearnerView.moc"
