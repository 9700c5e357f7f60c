#include "manage/ImportPreviewFrm.h"

#include "core/store/BankSchema.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kShownQuestionLength = 60;

QString subjectOf(const QString& table) {
    return table == kTableKm1 ? QStringLiteral("科目一") : QStringLiteral("科目四");
}

QString shortQuestion(const QStringList& values) {
    const QString question = values.value(2).simplified();
    return question.size() > kShownQuestionLength ? question.left(kShownQuestionLength) + QStringLiteral("…")
                                                  : question;
}

void addRows(QTreeWidgetItem* group, const std::vector<PreviewRow>& rows) {
    for (const PreviewRow& row : rows)
        new QTreeWidgetItem(
            group, {QStringLiteral("第 %1 行").arg(row.sheetRow), shortQuestion(row.values), row.note});
}

QString summaryOf(const std::vector<SheetPreview>& previews) {
    QStringList lines;
    for (const SheetPreview& preview : previews)
        lines << QStringLiteral("%1（工作表 %2）：%3")
                     .arg(subjectOf(preview.table), preview.table, PreviewSummary(preview));
    lines << QStringLiteral("题库还没有任何改动。请选择要导入的内容：");
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TFrmImportPreview::TFrmImportPreview(const std::vector<SheetPreview>& previews, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TFrmImportPreview"));
    setWindowTitle(QStringLiteral("导入预览"));
    resize(860, 560);
    m_summary = MakeLabel(this, "lblPreviewSummary", summaryOf(previews), QPoint());
    m_summary->setWordWrap(true);
    m_rows = Named(new QTreeWidget(this), "tvPreview");
    m_rows->setHeaderLabels({QStringLiteral("行"), QStringLiteral("题目"), QStringLiteral("说明")});
    m_rows->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_rows->header()->setStretchLastSection(false);
    m_rows->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_rows->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    for (const SheetPreview& preview : previews)
        addSheet(preview, previews.size() > 1);

    m_importNew = MakeButton(this, "btnPreviewNew", QStringLiteral("导入新题"), QRect());
    m_importAll = MakeButton(this, "btnPreviewAll", QStringLiteral("全部导入"), QRect());
    m_cancel = MakeButton(this, "btnPreviewCancel", QStringLiteral("取消"), QRect());
    m_importNew->setDefault(true);
    m_importNew->setToolTip(QStringLiteral("只导入题库中还没有的题（Enter）"));
    m_importAll->setToolTip(QStringLiteral("题库中已有的题也再导入一份"));
    connect(m_importNew, &QPushButton::clicked, this, [this] { done(NewRows); });
    connect(m_importAll, &QPushButton::clicked, this, [this] { done(AllRows); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_importNew);
    buttons->addWidget(m_importAll);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_rows, 1);
    layout->addLayout(buttons);
    m_importNew->setFocus();
}

void TFrmImportPreview::addSheet(const SheetPreview& preview, bool withSheetHeading) {
    QTreeWidgetItem* parent = m_rows->invisibleRootItem();
    if (withSheetHeading) {
        parent = new QTreeWidgetItem(parent, {subjectOf(preview.table), preview.table});
        parent->setExpanded(true);
    }
    addRows(addGroup(parent, QStringLiteral("新题"), int(preview.fresh.size())), preview.fresh);
    addRows(addGroup(parent, QStringLiteral("题库中已有"), int(preview.existing.size())), preview.existing);
    QTreeWidgetItem* refused = addGroup(parent, QStringLiteral("不能导入"), int(preview.refused.size()));
    addRows(refused, preview.refused);
    refused->setExpanded(!preview.refused.empty()); // the reasons are what needs reading
    QTreeWidgetItem* pictures = addGroup(
        parent, QStringLiteral("图片文件夹“%1”中缺少的图片").arg(QDir::toNativeSeparators(preview.folder)),
        int(preview.missingPictures.size()));
    for (const QString& name : preview.missingPictures)
        new QTreeWidgetItem(pictures, {QString(), name, QStringLiteral("导入图片时这些题保留原有图片")});
}

QTreeWidgetItem* TFrmImportPreview::addGroup(QTreeWidgetItem* parent, const QString& caption, int count) {
    auto* group = new QTreeWidgetItem(parent, {QStringLiteral("%1（%2）").arg(caption).arg(count)});
    group->setFirstColumnSpanned(true);
    return group;
}

ImportChoice TFrmImportPreview::ChoiceOf(int result) {
    switch (result) {
    case NewRows:
        return ImportChoice::NewOnly;
    case AllRows:
        return ImportChoice::All;
    default:
        return ImportChoice::Cancel;
    }
}

ImportChoice TFrmImportPreview::Ask(const std::vector<SheetPreview>& previews, QWidget* parent) {
    TFrmImportPreview preview(previews, parent);
    return ChoiceOf(Dialogs::RunDialog(&preview, QStringLiteral("导入预览")));
}
