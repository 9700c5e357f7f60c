// The guide article editor opened from the data manager: add, change, the kept article id, failures.
#include "core/store/DrvHelper.h"
#include "guide/ShowGuideFrm.h"
#include "tests/gui/ManageTestSupport.h"

namespace {
TFrmDataGuideModify* editor() {
    return FrmDataGuideModify;
}
TFrmDataManager* manager() {
    return FrmDataManager;
}
QString msg() {
    return Find<QLabel>(editor(), "lblMsg")->text();
}
QString stored(const QString& table, const QString& column, int id) {
    return BankValue(QStringLiteral("select %1 from %2 where id = %3").arg(column, table).arg(id));
}
QString count(const QString& table) {
    return BankValue("select count(*) from " + table);
}

// Chooses the guide list item as a user would, with the keyboard.
void chooseGuide(int index) {
    Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet4"));
    QComboBox* guides = Find<QComboBox>(manager(), "cbGuide");
    guides->setFocus();
    while (guides->currentIndex() < index)
        QTest::keyClick(guides, Qt::Key_Down);
    while (guides->currentIndex() > index)
        QTest::keyClick(guides, Qt::Key_Up);
}

// Double-clicks data row `row` (from 1) of the article list.
void doubleClickArticle(int row) {
    QTableWidget* list = Find<QTableWidget>(manager(), "sgGuide");
    const QPoint at = list->visualRect(list->model()->index(row - 1, 1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}
} // namespace

class TestDataGuideModify : public QObject {
    Q_OBJECT
  private slots:
    void init() { Dialogs::Shown().clear(); }

    void openEmptyHandedAndAddTwice() {
        auto session = OpenDataManager();
        QVERIFY(session);
        chooseGuide(3);
        Click(Find<QPushButton>(manager(), "btnOpenDataGuideModify"));
        QVERIFY(editor()->isVisible());
        QCOMPARE(editor()->windowTitle(), QString("修改引导信息"));
        QCOMPARE(editor()->size(), QSize(624, 499));
        QCOMPARE(editor()->GuideTable, QString("tb_Guide_Km3"));
        QCOMPARE(editor()->GuideId, QString());
        QCOMPARE(msg(), QString("lblMsg"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTitle")->font().pixelSize(), 16);
        for (int i = 0; i < 2; ++i) {
            Find<QLineEdit>(editor(), "edTitle")->setFocus();
            TypeText(Find<QLineEdit>(editor(), "edTitle"), "it's 新");
            Find<QPlainTextEdit>(editor(), "memContent")->setPlainText("第一行\n第二行");
            Click(Find<QPushButton>(editor(), "btnAdd"));
            QCOMPARE(msg(), QString("增加成功！"));
            QVERIFY(Find<QLineEdit>(editor(), "edTitle")->text().isEmpty());
            QVERIFY(Find<QPlainTextEdit>(editor(), "memContent")->toPlainText().isEmpty());
            QVERIFY(editor()->isVisible());
        }
        QCOMPARE(count("tb_Guide_Km3"), QString("5"));
        QCOMPARE(stored("tb_Guide_Km3", "Title", 5), QString("it's 新"));
        QCOMPARE(stored("tb_Guide_Km3", "Content", 4), QString("第一行\n第二行"));
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sgGuide"), 1).mid(3),
                 QStringList({"it's 新", "it's 新"}));
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    void changeAnArticleAndReadIt() {
        auto session = OpenDataManager();
        QVERIFY(session);
        chooseGuide(3);
        doubleClickArticle(2);
        QVERIFY(editor()->isVisible());
        QCOMPARE(editor()->GuideId, QString("2"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTitle")->text(), QString("扣分标准"));
        QCOMPARE(Find<QPlainTextEdit>(editor(), "memContent")->toPlainText(), QString("第一段\n第二段\n"));
        Find<QLineEdit>(editor(), "edTitle")->setFocus();
        Find<QLineEdit>(editor(), "edTitle")->selectAll();
        TypeText(Find<QLineEdit>(editor(), "edTitle"), "扣分标准（新）");
        Find<QPlainTextEdit>(editor(), "memContent")->moveCursor(QTextCursor::End);
        Find<QPlainTextEdit>(editor(), "memContent")->setFocus();
        TypeText(Find<QPlainTextEdit>(editor(), "memContent"), "第三段");
        Click(Find<QPushButton>(editor(), "btnModify"));
        QVERIFY(!editor()->isVisible());
        QCOMPARE(stored("tb_Guide_Km3", "Title", 2), QString("扣分标准（新）"));
        QCOMPARE(stored("tb_Guide_Km3", "Content", 2), QString("第一段\r\n第二段\r\n第三段"));
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sgGuide"), 1).value(1), QString("扣分标准（新）"));
        ShowGuideArticle(FrmShowGuide, "2", "tb_Guide_Km3");
        QCOMPARE(Find<QLabel>(FrmShowGuide, "lblTitle")->text(), QString("扣分标准（新）"));
        QCOMPARE(Find<QPlainTextEdit>(FrmShowGuide, "memContent")->toPlainText(),
                 QString("第一段\n第二段\n第三段"));
    }

    void loadAndSaveWithoutEditKeepsTheArticle_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("content");
        QTest::newRow("LF breaks") << 1 << "第一行\n第二行";
        QTest::newRow("CR LF breaks, one at the end") << 2 << "第一段\r\n第二段\r\n";
        QTest::newRow("no break") << 3 << "口诀内容";
    }
    void loadAndSaveWithoutEditKeepsTheArticle() {
        QFETCH(int, row);
        QFETCH(QString, content);
        auto session = OpenDataManager();
        QVERIFY(session);
        chooseGuide(3);
        for (int round = 0; round < 2; ++round) {
            doubleClickArticle(row);
            Click(Find<QPushButton>(editor(), "btnModify"));
            QVERIFY(!editor()->isVisible());
            QCOMPARE(stored("tb_Guide_Km3", "Content", row), content);
        }
    }

    // The article id stays across tables, but 修改 changes only the article that was loaded, in its own
    // table: another table's article of the same id is never overwritten.
    void modifyRefusedForAnotherTable() {
        auto session = OpenDataManager();
        QVERIFY(session);
        chooseGuide(3);
        doubleClickArticle(3);
        Click(Find<QPushButton>(editor(), "btnClose"));
        QVERIFY(!editor()->isVisible());
        chooseGuide(6);
        Click(Find<QPushButton>(manager(), "btnOpenDataGuideModify"));
        QCOMPARE(editor()->GuideTable, QString("tb_Guide_Law"));
        QCOMPARE(editor()->GuideId, QString("3"));
        const QString lawTitle = stored("tb_Guide_Law", "Title", 3);
        const QString lawContent = stored("tb_Guide_Law", "Content", 3);
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(msg(), QString("修改失败！请先在列表中双击要修改的文章。"));
        QVERIFY(editor()->isVisible());
        QCOMPARE(stored("tb_Guide_Law", "Title", 3), lawTitle);
        QCOMPARE(stored("tb_Guide_Law", "Content", 3), lawContent);
        // 增加 keeps adding to the chosen table.
        Find<QLineEdit>(editor(), "edTitle")->setText("新文章");
        Click(Find<QPushButton>(editor(), "btnAdd"));
        QCOMPARE(BankValue("select count(*) from tb_Guide_Law where Title = '新文章'"), QString("1"));
        QCOMPARE(BankValue("select count(*) from tb_Guide_Km3 where Title = '新文章'"), QString("0"));
    }

    // A double-click whose load fails leaves no article to change, also once the bank is back.
    void modifyAfterAFailedLoadWritesNothing() {
        auto session = OpenDataManager();
        QVERIFY(session);
        chooseGuide(3);
        doubleClickArticle(1);
        const QString bank = AppFilePath(BankFileName());
        QVERIFY(QFile::rename(bank, bank + ".away"));
        doubleClickArticle(2);
        QVERIFY(!Dialogs::Shown().isEmpty());
        QVERIFY(QFile::rename(bank + ".away", bank));
        const QString before = stored("tb_Guide_Km3", "Title", 2);
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(msg(), QString("修改失败！请先在列表中双击要修改的文章。"));
        QCOMPARE(stored("tb_Guide_Km3", "Title", 2), before);
        QCOMPARE(stored("tb_Guide_Km3", "Title", 1), QString("科目三考试内容"));
    }

    void missingArticleKeepsTheBoxesAndChangesNothing() {
        auto session = OpenDataManager();
        QVERIFY(session);
        chooseGuide(3);
        doubleClickArticle(1);
        QVERIFY(DrvExec("delete from tb_Guide_Km3 where id = 2"));
        editor()->GuideId = "2";
        editor()->LoadArticle();
        QCOMPARE(Find<QLineEdit>(editor(), "edTitle")->text(), QString("科目三考试内容"));
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(msg(), QString("修改失败！没有修改任何文章：不存在该文章：2"));
        QVERIFY(editor()->isVisible());
        QCOMPARE(count("tb_Guide_Km3"), QString("2"));
        QCOMPARE(stored("tb_Guide_Km3", "Title", 1), QString("科目三考试内容"));
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    void articleIdIsReadAsAWholeNumber_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("message");
        QTest::newRow("never loaded") << ""
                                      << "没有选中文章：请先在“指导信息管理”的列表中双击一篇文章";
        QTest::newRow("injection") << "1 or 1=1"
                                   << "文章编号必须是整数：“1 or 1=1”";
        QTest::newRow("letters") << "abc"
                                 << "文章编号必须是整数：“abc”";
    }
    void articleIdIsReadAsAWholeNumber() {
        QFETCH(QString, id);
        QFETCH(QString, message);
        auto session = OpenDataManager();
        QVERIFY(session);
        chooseGuide(3);
        Click(Find<QPushButton>(manager(), "btnOpenDataGuideModify"));
        editor()->GuideId = id;
        Find<QLineEdit>(editor(), "edTitle")->setText("标题");
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(msg(), "修改失败！" + message);
        QVERIFY(editor()->isVisible());
        editor()->LoadArticle();
        QCOMPARE(msg(), message);
        QCOMPARE(Find<QLineEdit>(editor(), "edTitle")->text(), QString("标题"));
        QCOMPARE(BankValue("select count(*) from tb_Guide_Km3 where Title = '标题'"), QString("0"));
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    void doubleClickOnAnEmptyList() {
        auto session = OpenDataManager();
        QVERIFY(session);
        chooseGuide(0); // no sign-up article: one empty row
        doubleClickArticle(1);
        QVERIFY(editor()->isVisible());
        QCOMPARE(editor()->GuideId, QString());
        QCOMPARE(msg(), QString("没有选中文章：请先在“指导信息管理”的列表中双击一篇文章"));
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    void refusedStatementsSayFailure() {
        auto session = OpenDataManager();
        QVERIFY(session);
        chooseGuide(3);
        doubleClickArticle(1);
        QVERIFY(DrvExec(
            "create trigger ti before insert on tb_Guide_Km3 begin select raise(abort, 'no insert'); end"));
        QVERIFY(DrvExec(
            "create trigger tu before update on tb_Guide_Km3 begin select raise(abort, 'no update'); end"));
        Click(Find<QPushButton>(editor(), "btnAdd"));
        QCOMPARE(msg(), QString("增加失败！"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTitle")->text(), QString("科目三考试内容")); // boxes kept
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(msg(), QString("修改失败！"));
        QVERIFY(editor()->isVisible());
        QCOMPARE(Dialogs::Shown().size(), 2);
        QVERIFY(Dialogs::Shown()[0].contains("no insert"));
        QVERIFY(Dialogs::Shown()[1].contains("no update"));
    }

    void editorFitsItsTexts() {
        auto session = OpenDataManager();
        QVERIFY(session);
        chooseGuide(3);
        Click(Find<QPushButton>(manager(), "btnOpenDataGuideModify"));
        for (QWidget* control : editor()->findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control))
                QVERIFY2(TextFits(control), qPrintable(control->objectName()));
        // the content grows with the window
        const int before = Find<QPlainTextEdit>(editor(), "memContent")->height();
        editor()->resize(624, 600);
        QCOMPARE(Find<QPlainTextEdit>(editor(), "memContent")->height(), before + 101);
    }

    void deleteTheShownArticle_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("confirmed") << true;
        QTest::newRow("declined") << false;
    }
    void deleteTheShownArticle() {
        QFETCH(bool, yes);
        auto session = OpenDataManager();
        QVERIFY(session);
        chooseGuide(3);
        doubleClickArticle(2);
        QCOMPARE(Find<QLineEdit>(editor(), "edTitle")->text(), QString("扣分标准"));
        Dialogs::SetNextAnswer(yes);
        Click(Find<QPushButton>(editor(), "btnDelete"));
        QCOMPARE(Dialogs::Shown(), QStringList({"confirm: 删除文章“扣分标准”？"}));
        QCOMPARE(count("tb_Guide_Km3"), yes ? QString("2") : QString("3"));
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sgGuide"), 1).contains("扣分标准"), !yes);
        if (!yes)
            return;
        QCOMPARE(msg(), QString("删除成功！"));
        Click(Find<QPushButton>(editor(), "btnDelete")); // nothing loaded any more
        QCOMPARE(msg(), QString("删除失败！请先在列表中双击要删除的文章。"));
        QCOMPARE(count("tb_Guide_Km3"), QString("2"));
    }
};

OSTREL_GUI_TEST_MAIN(TestDataGuideModify)
#include "TestDataGuideModify.moc"
