#include "practice/QuestionSearchFrm.h"

#include "core/progress/ReviewPlan.h"
#include "core/store/DrvHelper.h"
#include "widgets/Controls.h"
#include "widgets/ErrorGuard.h"
#include "widgets/PracticeHost.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>

namespace {
constexpr int kLongestSearch = 50;
constexpr int kShownMatches = 200;
} // namespace

TFrmQuestionSearch::TFrmQuestionSearch(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TFrmQuestionSearch"));
    CloseOnEscape(this);
    setWindowTitle(QStringLiteral("搜题"));
    resize(640, 480);
    MakeLabel(this, "lblSearch", QStringLiteral("输入题目中的几个字："), {12, 16});
    edtSearch = Named(new QLineEdit(this), "edtSearch");
    edtSearch->setGeometry(170, 10, 300, 28);
    edtSearch->setMaxLength(kLongestSearch);
    lblCount = MakeLabel(this, "lblCount", QString(), {484, 16});
    lblCount->setGeometry(484, 12, 150, 24);
    lstResults = Named(new QListWidget(this), "lstResults");
    lstResults->setGeometry(10, 46, 620, 424);
    lstResults->setWordWrap(true);
    connect(edtSearch, &QLineEdit::textChanged, this, [this] { search(); });
    connect(edtSearch, &QLineEdit::returnPressed, this, Guarded([this] { openResult(0); }));
    connect(lstResults, &QListWidget::itemActivated, this,
            Guarded([this](QListWidgetItem* item) { openResult(lstResults->row(item)); }));
}

void TFrmQuestionSearch::ShowSearch() {
    loadClass();
    search();
    if (!isVisible())
        move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    edtSearch->setFocus();
}

// The class's questions are read once per showing and searched in memory: typing runs no statement.
void TFrmQuestionSearch::loadClass() {
    m_car = Practice()->currentCar();
    m_entries.clear();
    m_entries = ClassSearchTexts(m_car);
}

void TFrmQuestionSearch::search() {
    const QString wanted = edtSearch->text().trimmed();
    lstResults->clear();
    m_matches.clear();
    if (wanted.isEmpty()) {
        lblCount->clear();
        return;
    }
    for (const SearchableQuestion& entry : m_entries) {
        if (!entry.text.contains(wanted, Qt::CaseInsensitive))
            continue;
        if (m_matches.size() < kShownMatches)
            lstResults->addItem(entry.text);
        m_matches << entry.id;
    }
    lblCount->setText(QStringLiteral("找到 %1 题").arg(m_matches.size()));
}

void TFrmQuestionSearch::openResult(int row) {
    if (row < 0 || row >= m_matches.size())
        return;
    Practice()->startList(IdListPracticeSql(m_car, m_matches), QStringLiteral("「搜题」"));
    Practice()->showListQuestion(row + 1);
}

void ShowQuestionSearch() {
    static QPointer<TFrmQuestionSearch> window;
    if (!window)
        window = new TFrmQuestionSearch;
    window->ShowSearch();
}
