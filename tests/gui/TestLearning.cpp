// The learner's own plan: answers reach the progress file, smart review puts due questions first, the
// questions never answered, stars by button and key, the progress window and the question search.
#include "core/progress/ProgressStore.h"
#include "core/progress/ReviewPlan.h"
#include "core/store/DrvHelper.h"
#include "exam/LearningProgressFrm.h"
#include "practice/PracticePanel.h"
#include "practice/QuestionSearchFrm.h"
#include "tests/gui/SideBarTestSupport.h"
#include "widgets/Dialogs.h"
#include "widgets/LearnerProgress.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Entries of the subject-one frame after its six practice entries, heading and eight articles.
enum Km1Entry { SmartReview = 16, Unanswered, Starred, ProgressWindow, Search };

QString hashOf(int id) {
    ResultTable q = DrvQuery(QStringLiteral("select Question, OptionA, OptionB, OptionC, OptionD, Answer "
                                            "from tb_Test_Km1 where id = %1")
                                 .arg(id));
    return QuestionHash(q.FieldValueAt(0),
                        {q.FieldValueAt(1), q.FieldValueAt(2), q.FieldValueAt(3), q.FieldValueAt(4)},
                        q.FieldValueAt(5));
}

// An answer to subject-one question `id`, `daysAgo` days ago.
void storeAnswer(int id, bool right, double daysAgo) {
    AnswerEvent a;
    a.question = id;
    a.hash = hashOf(id);
    a.right = right;
    a.millis = 4000;
    a.at = QDateTime::currentDateTime().addSecs(-qint64(daysAgo * 86400));
    QCOMPARE(LearnerProgress().addAnswer(a), ProgressStore::AddResult::Stored);
}

template <typename Window> Window* shownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

QString panelTitle() {
    return Panel()->title();
}

} // namespace

class TestLearning : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        Dialogs::SetTestMode(true);
        Dialogs::Shown().clear();
    }

    // Every committed answer, right or wrong, is kept with the question's hash; a key that only builds a
    // multiple-choice answer is not an answer yet.
    void answersReachTheProgressFile() {
        GuiSession session(SideBarContent());
        QVERIFY(session.start());
        QCOMPARE(Panel()->CurrentId, QString("1"));
        Panel()->SubmitAnswer("A"); // wrong: B is right
        Click(Find<QPushButton>(FrmMain, "btnNext"));
        Panel()->SubmitAnswer(Panel()->CorrectAnswer == "对" ? "对" : Panel()->CorrectAnswer);
        const QVector<AnswerEvent> stored = LearnerProgress().answers(kProgressSubjectOne);
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored[0].question, 1);
        QVERIFY(!stored[0].right);
        QCOMPARE(stored[0].hash, hashOf(1));
        QCOMPARE(stored[1].question, 2);
        QVERIFY(stored[1].right);
        QVERIFY(stored[0].at.secsTo(QDateTime::currentDateTime()) < 60);
        QVERIFY(QFile::exists(QDir(session.dir()).filePath("Progress.db")));
    }

    void smartReviewPutsDueQuestionsFirst() {
        GuiSession session(SideBarContent());
        QVERIFY(session.start());
        storeAnswer(3, true, 30);  // long ago: recall far below 90 %
        storeAnswer(5, true, 0.1); // just now: not due
        storeAnswer(2, false, 2);  // wrong two days ago: due
        ClickEntry(OpenFrame(2), SmartReview);
        QVERIFY2(panelTitle().contains("「智能复习·到期2题」"), qPrintable(panelTitle()));
        const QStringList ids = LoadedIds();
        QCOMPARE(ids.mid(0, 2), QStringList({"3", "2"})); // least recalled first: 0.59, then 0.71
        QVERIFY(!ids.contains("5"));
        // then the questions never answered, from the least mastered chapter on, each once
        QCOMPARE(IdSet(ids), IdSet(Ids({1, 2, 3, 4, 6, 7, 8})));
        QCOMPARE(Panel()->CurrentId, QString("3"));
    }

    void unansweredAndEmptyLists() {
        GuiSession session(SideBarContent());
        QVERIFY(session.start());
        storeAnswer(1, true, 1);
        storeAnswer(4, false, 1);
        ClickEntry(OpenFrame(2), Unanswered);
        QVERIFY(panelTitle().contains("「未做题练习」"));
        QCOMPARE(LoadedIds(), Ids({2, 3, 5, 6, 7, 8})); // bank order
        // Nothing starred yet: a message, and the loaded list stays.
        ClickEntry(OpenFrame(2), Starred);
        QCOMPARE(Dialogs::Shown().size(), 1);
        QVERIFY2(Dialogs::Shown().first().contains("还没有收藏的试题"), qPrintable(Dialogs::Shown().first()));
        QVERIFY(panelTitle().contains("「未做题练习」"));
    }

    void starByButtonAndKey() {
        GuiSession session(SideBarContent());
        QVERIFY(session.start());
        auto* star = Find<QPushButton>(FrmMain, "btnStar");
        QVERIFY(star->isVisible() && star->isEnabled());
        QCOMPARE(star->text(), QString("收藏"));
        const QRect onPanel(star->mapTo(Panel(), QPoint()), star->size());
        QVERIFY(Panel()->rect().contains(onPanel));
        QCOMPARE(Panel()->childAt(onPanel.center()), star); // nothing lies over it
        Click(star);
        QCOMPARE(star->text(), QString("已收藏"));
        QVERIFY(LearnerProgress().isStarred(kProgressSubjectOne, 1));
        Click(Find<QPushButton>(FrmMain, "btnNext"));
        QVERIFY(!star->isChecked()); // question 2 is not starred
        QApplication::setActiveWindow(FrmMain);
        QTest::keyClick(Find<QWidget>(FrmMain, "sgUp"), Qt::Key_S);
        QVERIFY(star->isChecked());
        QCOMPARE(LearnerProgress().starred(kProgressSubjectOne), (QSet<int>{1, 2}));
        ClickEntry(OpenFrame(2), Starred);
        QVERIFY(panelTitle().contains("「收藏练习」"));
        QCOMPARE(LoadedIds(), Ids({1, 2}));
        QVERIFY(star->isChecked());
        Click(star); // unstarred here, it stays in the loaded list until the next start
        QCOMPARE(LearnerProgress().starred(kProgressSubjectOne), QSet<int>{2});
    }

    void progressWindowByChapter() {
        GuiSession session(SideBarContent());
        QVERIFY(session.start());
        storeAnswer(1, true, 0.01);
        storeAnswer(2, false, 0.01);
        storeAnswer(3, true, 30);
        ClickEntry(OpenFrame(2), ProgressWindow);
        auto* window = shownWindow<TFrmLearningProgress>();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QTableWidget* chapters = Find<QTableWidget>(window, "sgChapters");
        QCOMPARE(chapters->rowCount(), 4); // the small car's chapters 1 … 4
        QCOMPARE(chapters->item(0, 0)->text(), QString("一.道路交通安全法律、法规和规章"));
        QCOMPARE(chapters->item(0, 1)->text(), QString("2 / 2"));
        QCOMPARE(chapters->item(0, 2)->text(), QString("50%"));
        QCOMPARE(chapters->item(0, 3)->text(), QString("50%"));
        QCOMPARE(chapters->item(1, 1)->text(), QString("1 / 2"));
        QCOMPARE(chapters->item(1, 3)->text(), QString("0%")); // answered a month ago: no longer mastered
        QCOMPARE(Find<QLabel>(window, "lblDue")->text(), QString("今天到期 1 题，未来 7 天到期 3 题"));
        Find<QSpinBox>(window, "seReviewPerDay")->setValue(20);
        QCOMPARE(ReviewDailyLimit(), 20);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // Typing runs no statement: a quote is just a character to find.
    void searchFindsAndOpens() {
        GuiSession session(SideBarContent());
        QVERIFY(session.start());
        ClickEntry(OpenFrame(2), Search);
        auto* window = shownWindow<TFrmQuestionSearch>();
        QVERIFY(window);
        Find<QLineEdit>(window, "edtSearch")->setText("试题1");
        QCOMPARE(Find<QLabel>(window, "lblCount")->text(),
                 QString("找到 1 题")); // 试题1 only: 10 … 12 are not the class's
        Find<QLineEdit>(window, "edtSearch")->setText("'");
        QCOMPARE(Find<QLabel>(window, "lblCount")->text(), QString("找到 0 题"));
        Find<QLineEdit>(window, "edtSearch")->setText("甲");
        QCOMPARE(Find<QLabel>(window, "lblCount")->text(),
                 QString("找到 4 题")); // the choice questions 1, 3, 5, 7
        QListWidget* results = Find<QListWidget>(window, "lstResults");
        QCOMPARE(results->count(), 4);
        emit results->itemActivated(results->item(2));
        QVERIFY(panelTitle().contains("「搜题」"));
        QCOMPARE(LoadedIds(), Ids({1, 3, 5, 7}));
        QCOMPARE(Panel()->CurrentId, QString("5"));
    }
};

QTEST_MAIN(TestLearning)
#include "TestLearning.moc"
