#include "exam/ReviewWrongFrm.h"

#include "core/store/DrvHelper.h"
#include "widgets/Controls.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

namespace {
enum Column { Number, Question, Yours, Right, Analysis };
const QString kUnanswered = QStringLiteral("未作答");
constexpr int kWidth = 720;
constexpr int kHeight = 460;
} // namespace

TFrmReviewWrong::TFrmReviewWrong(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TFrmReviewWrong"));
    CloseOnEscape(this);
    setWindowTitle(QStringLiteral("查看错题"));
    setFont(PixelFont(13));
    resize(kWidth, kHeight);
    lblSummary = Named(new QLabel(this), "lblSummary");
    tvWrong = Named(new QTreeWidget(this), "tvWrong");
    tvWrong->setHeaderLabels({QStringLiteral("题号"), QStringLiteral("题目"), QStringLiteral("您的答案"),
                              QStringLiteral("正确答案"), QStringLiteral("解析")});
    tvWrong->setRootIsDecorated(false);
    tvWrong->setSelectionMode(QAbstractItemView::SingleSelection);
    tvWrong->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvWrong->setToolTip(QStringLiteral("双击或按 Enter 在考试窗口中显示该题"));
    tvWrong->header()->setStretchLastSection(true);
    tvWrong->setColumnWidth(Number, 44);
    tvWrong->setColumnWidth(Question, 300);
    tvWrong->setColumnWidth(Yours, 70);
    tvWrong->setColumnWidth(Right, 70);
    memDetail = Named(new QPlainTextEdit(this), "memDetail");
    memDetail->setReadOnly(true);
    memDetail->setFont(PixelFont(15));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(tvWrong, 3);
    layout->addWidget(memDetail, 2);
    connect(tvWrong, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* entry) { showDetail(entry); });
    connect(tvWrong, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* entry) {
        if (entry && m_showQuestion)
            m_showQuestion(entry->data(Number, Qt::UserRole).toInt());
    });
}

void TFrmReviewWrong::ShowPaper(const QString& table, const QList<MissedQuestion>& missed,
                                std::function<void(int)> showQuestion) {
    m_showQuestion = std::move(showQuestion);
    tvWrong->clear();
    memDetail->clear();
    const QMap<QString, MissedQuestionText> texts = ReadMissedQuestionTexts(table, missed);
    int unanswered = 0;
    for (const MissedQuestion& question : missed) {
        const MissedQuestionText text = texts.value(question.id);
        unanswered += question.answer.isEmpty() ? 1 : 0;
        auto* entry = new QTreeWidgetItem(tvWrong, {QString::number(question.number),
                                                    LabelText(text.question).simplified(),
                                                    question.answer.isEmpty() ? kUnanswered : question.answer,
                                                    text.answer, LabelText(text.analysis).simplified()});
        entry->setData(Number, Qt::UserRole, question.number);
        entry->setData(Question, Qt::UserRole, LabelText(text.question));
        entry->setData(Analysis, Qt::UserRole, LabelText(text.analysis));
        entry->setToolTip(Question, LabelText(text.question));
    }
    lblSummary->setText(missed.isEmpty()
                            ? QStringLiteral("本卷没有答错或未答的题。")
                            : QStringLiteral("答错 %1 题，未答 %2 题。双击一题可在考试窗口中查看。")
                                  .arg(missed.size() - unanswered)
                                  .arg(unanswered));
    if (tvWrong->topLevelItemCount() > 0)
        tvWrong->setCurrentItem(tvWrong->topLevelItem(0));
    if (!isVisible()) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        resize(std::min(kWidth, screen.width()), std::min(kHeight, screen.height()));
        move(screen.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    tvWrong->setFocus();
}

void TFrmReviewWrong::showDetail(QTreeWidgetItem* entry) {
    memDetail->clear();
    if (!entry)
        return;
    memDetail->setPlainText(
        entry->text(Number) + QStringLiteral(". ") + entry->data(Question, Qt::UserRole).toString() +
        QStringLiteral("\n\n您的答案：") + entry->text(Yours) + QStringLiteral("    正确答案：") +
        entry->text(Right) + QStringLiteral("\n\n【考题分析】\n") +
        entry->data(Analysis, Qt::UserRole).toString());
}
