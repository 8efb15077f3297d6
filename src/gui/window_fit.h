#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QScrollArea;
class QTabBar;
class QWidget;

namespace tessaline::gui {

// Keeps the main window usable at any size. The window's natural size is its template's; below
// it the pages and the interface panel scroll in views of their own while the command buttons
// keep to the window's bottom right corner, so they always stay in reach. Above it the pages
// grow taller and the rest keeps its template place.
class WindowFit : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget* window = nullptr;
        QTabBar* tabs = nullptr;
        QWidget* checkAll = nullptr; // right of the tabs
        QWidget* modelList = nullptr;
        QWidget* languageList = nullptr; // right of the model list
        // The interface panel: its group box first, then the controls inside it.
        std::vector<QWidget*> panel;
        // The command buttons below the panel.
        std::vector<QWidget*> commands;
        // The page frame and the pages below the tab bar.
        std::vector<QWidget*> pageArea;
    };
    // `placePages` lays out the page area in a canvas of the given size whose top is the tab
    // bar's foot (`pagesTop` in window coordinates).
    using PagePlacer = std::function<void(QSize canvas, int pagesTop)>;

    // Takes every part at its current (template) place, with the window's natural client size.
    WindowFit(const Parts& parts, QSize natural, PagePlacer placePages);

    // Whether the page in view scrolls by itself: it then takes any height the window leaves
    // it, while a page that does not keeps its natural height and its view scrolls instead.
    void setPageScrolls(bool scrolls);

    // Places everything for a client area of `client` (the window less its status line).
    void place(QSize client);

    QScrollArea* pagesView() const { return pagesView_; }
    QScrollArea* panelView() const { return panelView_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Home {
        QWidget* widget;
        QRect place;
    };
    void moveAll(const std::vector<Home>& homes, int dx, int dy);
    void bringIntoView(QWidget* focused);
    void fitPagesCanvas();

    QWidget* window_;
    QTabBar* tabs_;
    QWidget* modelList_;
    QRect modelHome_;
    QRect tabsHome_;
    QRect panelHome_; // the group box
    Home checkAll_, languageList_;
    std::vector<Home> commands_;
    QSize natural_;
    PagePlacer placePages_;
    QScrollArea* pagesView_;
    QScrollArea* panelView_;
    QWidget* pagesCanvas_;
    QWidget* panelCanvas_;
    int pagesTop_ = 0;
    bool pageScrolls_ = false;
};

} // namespace tessaline::gui
