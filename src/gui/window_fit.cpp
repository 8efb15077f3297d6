#include "gui/window_fit.h"

#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>

namespace tessaline::gui {

namespace {

// Pixels between the page views and the interface panel, and above the command buttons.
constexpr int kGap = 4;
// The narrowest a shortened model list or tab bar becomes.
constexpr int kNarrowest = 40;

// A frameless view whose canvas takes at least `minimum` and otherwise fills the view.
QScrollArea* makeView(QWidget* window, QWidget*& canvas) {
    auto* view = new QScrollArea(window);
    view->setFrameShape(QFrame::NoFrame);
    view->setWidgetResizable(true);
    canvas = new QWidget;
    view->setWidget(canvas);
    canvas->setAutoFillBackground(false);
    view->viewport()->setAutoFillBackground(false);
    return view;
}

// Moves `widget` into `canvas`, at its place less `origin`, keeping whether it was hidden.
void moveInto(QWidget* widget, QWidget* canvas, QPoint origin) {
    const bool hidden = widget->isHidden();
    const QRect place = widget->geometry();
    widget->setParent(canvas);
    widget->setGeometry(place.translated(-origin));
    widget->setVisible(!hidden);
}

} // namespace

WindowFit::WindowFit(const Parts& parts, QSize natural, PagePlacer placePages)
    : QObject(parts.window), window_(parts.window), tabs_(parts.tabs), modelList_(parts.modelList),
      natural_(natural), placePages_(std::move(placePages)) {
    modelHome_ = modelList_->geometry();
    tabsHome_ = tabs_->geometry();
    tabs_->setUsesScrollButtons(true);
    checkAll_ = {parts.checkAll, parts.checkAll->geometry()};
    languageList_ = {parts.languageList, parts.languageList->geometry()};
    for (QWidget* widget : parts.commands)
        commands_.push_back({widget, widget->geometry()});

    // Reparenting moves a widget to the end of the focus chain; the chain is put back after.
    std::vector<QWidget*> chain;
    for (QWidget* w = window_->nextInFocusChain(); w != window_; w = w->nextInFocusChain())
        chain.push_back(w);

    panelView_ = makeView(window_, panelCanvas_);
    panelHome_ = parts.panel.front()->geometry();
    for (QWidget* widget : parts.panel)
        moveInto(widget, panelCanvas_, panelHome_.topLeft());
    panelCanvas_->setMinimumSize(panelHome_.size());

    pagesView_ = makeView(window_, pagesCanvas_);
    for (QWidget* widget : parts.pageArea)
        moveInto(widget, pagesCanvas_, QPoint(0, 0));
    pagesCanvas_->installEventFilter(this);
    // The views lie beneath the controls that keep to the window.
    pagesView_->lower();
    panelView_->lower();

    for (size_t k = 1; k < chain.size(); ++k)
        QWidget::setTabOrder(chain[k - 1], chain[k]);

    // A control reached by the keyboard is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { bringIntoView(now); });
}

void WindowFit::bringIntoView(QWidget* focused) {
    for (QScrollArea* view : {pagesView_, panelView_}) {
        if (focused && view->widget()->isAncestorOf(focused)) view->ensureWidgetVisible(focused);
    }
}

void WindowFit::moveAll(const std::vector<Home>& homes, int dx, int dy) {
    for (const Home& home : homes)
        home.widget->move(home.place.topLeft() + QPoint(dx, dy));
}

void WindowFit::place(QSize client) {
    // Below the natural size the right column keeps to the right edge and the command buttons
    // to the bottom; the shifts never go positive, so a larger window keeps the template places.
    const int dx = std::min(0, client.width() - natural_.width());
    const int dy = std::min(0, client.height() - natural_.height());

    // The check box beside the tabs and the language list move left with the panel; the tab
    // bar and the model list end before them.
    moveAll(commands_, dx, dy);
    moveAll({checkAll_, languageList_}, dx, 0);
    modelList_->resize(std::clamp(languageList_.place.left() + dx - kGap - modelHome_.left(),
                                  kNarrowest, modelHome_.width()),
                       modelHome_.height());
    const int tabsWidth =
        dx == 0 ? tabsHome_.width() : checkAll_.place.left() + dx - kGap - tabsHome_.left();
    tabs_->setGeometry(tabsHome_.left(), tabsHome_.top(), std::max(kNarrowest, tabsWidth),
                       tabs_->sizeHint().height());

    // The interface panel ends above the command buttons; when it is cut, its scroll bar
    // stands left of it so that the panel keeps its whole width.
    int commandsTop = client.height();
    for (const Home& home : commands_)
        commandsTop = std::min(commandsTop, home.place.top() + dy);
    const int panelHeight =
        std::max(0, std::min(panelHome_.height(), commandsTop - kGap - panelHome_.top()));
    const int bar =
        panelHeight < panelHome_.height() ? panelView_->verticalScrollBar()->sizeHint().width() : 0;
    panelView_->setGeometry(panelHome_.left() + dx - bar, panelHome_.top(),
                            panelHome_.width() + bar, panelHeight);

    pagesTop_ = tabs_->geometry().bottom();
    fitPagesCanvas();
    pagesView_->setGeometry(0, pagesTop_, std::max(0, panelView_->x() - kGap / 2),
                            std::max(0, client.height() - pagesTop_));
}

void WindowFit::setPageScrolls(bool scrolls) {
    if (scrolls == pageScrolls_) return;
    pageScrolls_ = scrolls;
    fitPagesCanvas();
}

void WindowFit::fitPagesCanvas() {
    pagesCanvas_->setMinimumSize(panelHome_.left() - kGap / 2,
                                 pageScrolls_ ? 0 : natural_.height() - pagesTop_);
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pagesCanvas_ && event->type() == QEvent::Resize)
        placePages_(pagesCanvas_->size(), pagesTop_);
    return QObject::eventFilter(watched, event);
}

} // namespace tessaline::gui
