/*
 * Turns a question-list page's HTML, pasted into memHtml, into rows of the grid cells `Cells` and
 * shows them in the editable table `sg`, ready to be stored as new questions. UpgradeGridModel
 * presents `Cells` to the view one row down, because grid row 0 holds the header texts. Edits in
 * the view go straight into `Cells`, and changes made to `Cells` come back through its two
 * callbacks as model signals. Extraction and storing both run through runLongWork, which disables
 * the starter buttons and sets `m_busy` while events are pumped. The destructor takes the view and
 * model down before `Cells` and unhooks the callbacks.
 */
#include "manage/DataUpdateFrm.h"

#include "core/store/BankBackup.h"
#include "core/store/BankSchema.h"
#include "core/upgrade/QuestionListExtraction.h"
#include "core/upgrade/UpgradeStore.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/ErrorGuard.h"
#include "widgets/EventPump.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>
#include <QVBoxLayout>

// The view's rows are the grid rows 1 … row count - 1; row 0 is the header.
class UpgradeGridModel : public QAbstractTableModel {
  public:
    // The grid holds one header row, so a grid with only that row shows no rows at all.
    UpgradeGridModel(GridCells& cells, QObject* parent) : QAbstractTableModel(parent), m_cells(cells) {
        m_shownRows = std::max(0, cells.RowCount() - 1);
        // These callbacks hold `this`, so `cells` must not call them once the model is gone; the
        // window's destructor clears them.
        cells.rowCountChanged = [this](int rows) { followRowCount(rows); };
        cells.cellChanged = [this](int column, int row) { followCell(column, row); };
    }

    // The model is a flat table: a valid parent has no children.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : m_shownRows;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : m_cells.ColCount();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        // View row r reads grid row r + 1, so view row 0 is grid row 1, the first data row.
        return m_cells.Cell(index.column(), index.row() + 1);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // The horizontal header reads grid row 0; the vertical header is hidden in the window.
        return m_cells.Cell(section, 0);
    }
    // Every data cell is editable. The header row is not a model index, so its texts cannot be
    // edited through the view.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }
    // Only EditRole writes. The value goes into grid row index.row() + 1 as text.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole)
            return false;
        m_cells.SetCell(index.column(), index.row() + 1, value.toString());
        return true;
    }

  private:
    // Turns a new grid row count into view rows and announces the difference as a block added or
    // removed at the end. For example, with 3 shown rows and rows = 6, view rows 3 … 4 are
    // inserted. With rows = 2, view rows 1 … 2 are removed. An equal count does nothing.
    void followRowCount(int rows) {
        const int shown = std::max(0, rows - 1);
        if (shown > m_shownRows) {
            // begin… must come before m_shownRows changes, so the view still sees the old count
            // while it prepares.
            beginInsertRows(QModelIndex(), m_shownRows, shown - 1);
            m_shownRows = shown;
            endInsertRows();
        } else if (shown < m_shownRows) {
            beginRemoveRows(QModelIndex(), shown, m_shownRows - 1);
            m_shownRows = shown;
            endRemoveRows();
        }
    }
    // Grid row 0 refreshes the header section. A row past the shown ones is ignored, because it
    // appears when the row count grows. For example, with m_shownRows = 3, grid row 4 maps to view
    // row 3, which is not yet shown.
    void followCell(int column, int row) {
        if (row == 0)
            emit headerDataChanged(Qt::Horizontal, column, column);
        else if (row - 1 < m_shownRows)
            emit dataChanged(index(row - 1, column), index(row - 1, column));
    }

    GridCells& m_cells;
    // The model keeps its own row count instead of asking `m_cells`, so followRowCount can compare
    // the old count with the new one.
    int m_shownRows = 0;
};

// The grid's view: cells open their editor on any double-click and an open editor can be committed.
class UpgradeGridView : public QTableView {
  public:
    using QTableView::QTableView;

    // The text of an editor still open goes into its cell (a store started from the keyboard leaves the
    // editor open).
    void commitOpenEditor() {
        // An editor is open only when the view is in EditingState and focus sits on a widget
        // inside the view other than the view itself.
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != this && isAncestorOf(focus) && state() == EditingState)
            commitData(focus);
    }

  protected:
    // The view opens an editor only for a double-click on the cell it saw pressed; one that arrives on
    // another cell (the first click landed elsewhere or was not delivered) was taken for a press, and the
    // keys typed next went to the grid instead of an editor.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // A right or middle double-click, a double-click outside any cell, or one on a cell that
        // is not editable keeps the default handling.
        const QModelIndex index = indexAt(event->position().toPoint());
        if (event->button() != Qt::LeftButton || !index.isValid() ||
            !(model()->flags(index) & Qt::ItemIsEditable)) {
            QTableView::mouseDoubleClickEvent(event);
            return;
        }
        // Making the clicked cell current first lets edit() open on it even when the press was
        // seen on another cell.
        setCurrentIndex(index);
        emit doubleClicked(index);
        edit(index, DoubleClicked, event);
    }
};

namespace {

// The chapters in order. The combo box index + 1 is the chapter number passed to StoreGridRange.
const QStringList kChaptersKm1 = {"一、道路交通安全法律、法规和规章", "二、交通信号",
                                  "三、安全行车、文明驾驶基础知识", "四、机动车驾驶操作相关基础知识"};
const QStringList kChaptersKm4 = {"一、违法行为综合判断与案例分析",       "二、安全行车常识",
                                  "三、常见交通标志、标线和交通手势辨识", "四、驾驶职业道德和文明驾驶常识",
                                  "五、恶劣气候和复杂道路条件下驾驶常识", "六、紧急情况下避险常识",
                                  "七、交通事故救护及常见危化品处置常识"};

// A multi-line box named `name` that wraps its text at the widget's width.
QPlainTextEdit* makeMemo(QWidget* parent, const char* name) {
    auto* memo = Named(new QPlainTextEdit(parent), name);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return memo;
}

} // namespace

TFrmDataUpdate::TFrmDataUpdate(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TFrmDataUpdate"));
    setWindowTitle(QStringLiteral("题库升级（增加）窗口"));

    tabSubjects = Named(new QTabWidget(this), "PageControl1");
    pageKm1 = makeSubjectPage("TabSheet1", "Km1", kChaptersKm1, cbKm1, edBeginKm1, edEndKm1, btnSaveKm1,
                              QStringLiteral("保存科目一"));
    pageKm4 = makeSubjectPage("TabSheet2", "Km4", kChaptersKm4, cbKm4, edBeginKm4, edEndKm4, btnSaveKm4,
                              QStringLiteral("保存科目四"));
    tabSubjects->addTab(pageKm1, QStringLiteral("科目一"));
    tabSubjects->addTab(pageKm4, QStringLiteral("科目四"));
    // The 科目四 page is the one shown first.
    tabSubjects->setCurrentWidget(pageKm4);
    // A fixed height for the tabs leaves the rest of the height to the memos and the grid.
    tabSubjects->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    btnAnalysis = MakeButton(this, "btnAnalysis", QStringLiteral("分析HTML（example.com）"), QRect());
    btnClearAll = MakeButton(this, "sButton2", QStringLiteral("清空mem和sg"), QRect());
    btnMsg = MakeButton(this, "btnMsg", QStringLiteral("0"), QRect());
    for (QPushButton* button : {btnAnalysis, btnClearAll, btnMsg})
        KeepRoomForText(button);
    memHtml = makeMemo(this, "memHtml");
    memView = makeMemo(this, "memView");

    m_model = new UpgradeGridModel(Cells, this);
    sg = Named(new UpgradeGridView(this), "sg");
    sg->setModel(m_model);
    // Grid row 0 appears as the horizontal header, so no row numbers are shown.
    sg->verticalHeader()->hide(); // no fixed column
    sg->verticalHeader()->setDefaultSectionSize(22);
    sg->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sg->horizontalHeader()->setHighlightSections(false);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setSelectionBehavior(QAbstractItemView::SelectItems);
    sg->setWordWrap(false);
    sg->setContextMenuPolicy(Qt::CustomContextMenu);
    popGo = Named(new QMenu(this), "popGo");
    menuNLine = Named(popGo->addAction(QStringLiteral("转到第 n 行")), "menuNLine");
    menuFirstLine = Named(popGo->addAction(QStringLiteral("转到第一行")), "menuFirstLine");
    menuLastLine = Named(popGo->addAction(QStringLiteral("转到最后一行")), "menuLastLine");

    // The buttons sit at the top right, beside the page tabs, so that a page has the whole width.
    auto* buttons = new QWidget(this);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 2);
    buttonRow->addWidget(btnAnalysis);
    buttonRow->addWidget(btnClearAll);
    buttonRow->addWidget(btnMsg);
    tabSubjects->setCornerWidget(buttons, Qt::TopRightCorner);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tabSubjects);
    // The stretch factors 2 : 2 : 5 share the height that is left between the two memos and the
    // grid.
    layout->addWidget(memHtml, 2);
    layout->addWidget(memView, 2);
    layout->addWidget(sg, 5);
    resize(1000, 700);

    connect(btnAnalysis, &QPushButton::clicked, this, Guarded([this] { btnAnalysisClick(); }));
    connect(btnClearAll, &QPushButton::clicked, this, Guarded([this] { sButton2Click(); }));
    connect(sg, &QTableView::clicked, this, Guarded([this] { sgClick(); }));
    connect(btnSaveKm1, &QPushButton::clicked, this, Guarded([this] { btnSaveKm1Click(); }));
    connect(btnSaveKm4, &QPushButton::clicked, this, Guarded([this] { btnSaveKm4Click(); }));
    // A scroll area reports the menu position in viewport coordinates, so the mapping starts from
    // the viewport.
    connect(sg, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popGo->popup(sg->viewport()->mapToGlobal(at)); });
    connect(menuNLine, &QAction::triggered, this, Guarded([this] { menuNLineClick(); }));
    connect(menuFirstLine, &QAction::triggered, this, Guarded([this] { menuFirstLineClick(); }));
    connect(menuLastLine, &QAction::triggered, this, Guarded([this] { menuLastLineClick(); }));
}

// Members are destroyed before QWidget deletes its children. Without these deletes, the view and
// the model would outlive `Cells`.
TFrmDataUpdate::~TFrmDataUpdate() {
    // The view and its model go before the cells they read.
    delete sg;
    delete m_model;
    // Clearing the callbacks keeps `Cells` from calling into the deleted model.
    Cells.rowCountChanged = nullptr;
    Cells.cellChanged = nullptr;
}

// Builds one subject page and sets the caller's member pointers through the reference parameters.
// Object names come from the suffix: "Km1" gives "cbKm1", "edBeginKm1", "edEndKm1" and
// "btnSaveKm1".
QWidget* TFrmDataUpdate::makeSubjectPage(const char* name, const char* suffix, const QStringList& chapters,
                                         QComboBox*& chapterBox, QLineEdit*& beginBox, QLineEdit*& endBox,
                                         QPushButton*& saveButton, const QString& saveCaption) {
    auto* page = Named(new QWidget, name);
    const QString s = QString::fromLatin1(suffix);
    chapterBox = MakeDropDown(page, qPrintable("cb" + s), chapters, QRect());
    chapterBox->setCurrentIndex(0);
    // Room for the longest chapter and the arrow, whatever the skin's padding.
    int longest = 0;
    for (const QString& chapter : chapters)
        longest = std::max(longest, chapterBox->fontMetrics().horizontalAdvance(chapter));
    // The 48 extra pixels leave room for the drop-down arrow and the padding.
    chapterBox->setMinimumWidth(longest + 48);
    beginBox = Named(new QLineEdit(page), qPrintable("edBegin" + s));
    endBox = Named(new QLineEdit(page), qPrintable("edEnd" + s));
    for (QLineEdit* box : {beginBox, endBox})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    saveButton = MakeButton(page, qPrintable("btnSave" + s), saveCaption, QRect());
    KeepRoomForText(saveButton);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(6, 6, 6, 6);
    row->addWidget(Named(new QLabel(QStringLiteral("保存章节："), page), qPrintable("sLabelChapter" + s)));
    row->addWidget(chapterBox);
    row->addSpacing(12);
    row->addWidget(Named(new QLabel(QStringLiteral("序号范围："), page), qPrintable("sLabelRange" + s)));
    row->addWidget(beginBox);
    row->addWidget(Named(new QLabel(QStringLiteral("至"), page), qPrintable("sLabelTo" + s)));
    row->addWidget(endBox);
    row->addSpacing(12);
    row->addWidget(saveButton);
    row->addStretch();
    return page;
}

// Spontaneous show events come from the window system, for example when the window is restored
// from minimized. Only a show made by the application maximizes the window and rewrites the
// header.
void TFrmDataUpdate::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    setWindowState(windowState() | Qt::WindowMaximized);
    FormShow();
}

// Writes the header texts into grid row 0 and sizes the columns. `widths` must have at least as
// many entries as `header`.
void TFrmDataUpdate::FormShow() {
    const QStringList header = UpgradeHeader();
    const QList<int> widths = UpgradeColumnWidths();
    for (int column = 0; column < header.size(); ++column) {
        Cells.SetCell(column, 0, header[column]);
        sg->setColumnWidth(column, widths[column]);
    }
}

void TFrmDataUpdate::runLongWork(const std::function<void(const LetEventsRun&)>& work) {
    // The extraction and the store let window events run; while one runs no button may start another
    // (or clear the grid under it), and a call that comes in anyway is ignored.
    if (m_busy)
        return;
    const QList<QPushButton*> starters = {btnAnalysis, btnClearAll, btnSaveKm1, btnSaveKm4};
    for (QPushButton* button : starters)
        button->setEnabled(false);
    m_busy = true;
    // `Done` lowers the busy flag and re-enables the buttons on every way out of this method,
    // including an exception thrown by `work`, because its destructor runs during unwinding.
    struct Done {
        TFrmDataUpdate* window;
        QList<QPushButton*> buttons;
        ~Done() {
            window->m_busy = false;
            for (QPushButton* button : buttons)
                button->setEnabled(true);
        }
    } done{this, starters};
    PacedEventPump pump; // the window repaints at most every 40 ms, not after every row
    work([&pump] { pump(); });
}

// The extraction fills `Cells` from the HTML in memHtml and shows its running count on btnMsg.
void TFrmDataUpdate::btnAnalysisClick() {
    runLongWork([this](const LetEventsRun& letEventsRun) {
        ExtractQuestionList(
            Cells, memHtml->toPlainText(), [this](int count) { btnMsg->setText(QString::number(count)); },
            letEventsRun);
    });
}

void TFrmDataUpdate::sButton2Click() {
    // Clearing counts as a starter too, so a direct call during long work is ignored just as a
    // button press would be.
    if (m_busy)
        return;
    memHtml->clear();
    memView->clear();
    ClearGridRows(Cells);
}

// The current view row r is grid row r + 1, so view row 0 is grid row 1.
int TFrmDataUpdate::SelectedRow() const {
    const QModelIndex current = sg->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

// Only grid rows 1 … row count - 1 are accepted, and any other row is ignored. The current column
// is kept, or column 0 is used when no cell is current.
void TFrmDataUpdate::SelectRow(int row) {
    if (row < 1 || row >= Cells.RowCount())
        return;
    const int column = std::max(0, sg->currentIndex().column());
    sg->setCurrentIndex(m_model->index(row - 1, column));
    sg->scrollTo(sg->currentIndex());
}

void TFrmDataUpdate::sgClick() {
    memView->clear();
    for (const QString& line : RowViewLines(Cells, SelectedRow()))
        memView->appendPlainText(line);
}

void TFrmDataUpdate::storeRange(const QString& table, const QComboBox* chapterBox, const QLineEdit* beginBox,
                                const QLineEdit* endBox) {
    // Text typed into a still-open editor is committed first so that the store sees it. The cast
    // holds because `sg` is always created as an UpgradeGridView.
    static_cast<UpgradeGridView*>(sg)->commitOpenEditor();
    // The lambda captures by reference, which works because runLongWork calls it before returning.
    runLongWork([&](const LetEventsRun& letEventsRun) {
        // The chapter number is the combo box index + 1, so the third chapter (index 2) is stored
        // as chapter 3. The bank is backed up through the callback handed to the store.
        const StoredRange result =
            StoreGridRange(Cells, table, chapterBox->currentIndex() + 1, beginBox->text(), endBox->text(),
                           letEventsRun, [] { BackupBank(QStringLiteral("升级题库")); });
        // A message appears only when at least one row was stored or skipped as empty.
        if (result.stored + result.emptySkipped > 0)
            Dialogs::Information(this, StoredRangeMessage(result));
    });
}

void TFrmDataUpdate::btnSaveKm1Click() {
    storeRange(kTableKm1, cbKm1, edBeginKm1, edEndKm1);
}

void TFrmDataUpdate::btnSaveKm4Click() {
    storeRange(kTableKm4, cbKm4, edBeginKm4, edEndKm4);
}

void TFrmDataUpdate::menuNLineClick() {
    bool ok = false;
    // The range shown is the data rows: with 11 grid rows the prompt reads "输入 1-10".
    QString answer = Dialogs::InputText(this, QStringLiteral("前往第 n 条记录"),
                                        QStringLiteral("输入 1-") + QString::number(Cells.RowCount() - 1) +
                                            QStringLiteral(" 范围的数字："),
                                        QStringLiteral("1"), &ok);
    if (!ok)
        answer = QStringLiteral("1"); // a cancelled box gives its default
    if (const std::optional<int> row = RowToGoTo(answer, Cells.RowCount()))
        SelectRow(*row);
}

void TFrmDataUpdate::menuFirstLineClick() {
    SelectRow(1);
}

void TFrmDataUpdate::menuLastLineClick() {
    // The last data row is row count - 1. With only the header row this is 0, which SelectRow
    // ignores.
    SelectRow(Cells.RowCount() - 1);
}
