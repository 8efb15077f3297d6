#include "gui/window_fixture.h"

#include "gui/dlg_tab_standard.h"
#include "gui/window_fit.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace tessaline::gui {
namespace {

using namespace main_id;

// Where `widget` lies in the window's coordinates.
QRect inWindow(const QWidget* widget, const QWidget* window) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// At 600 x 400 the pages and the interface panel scroll; every command button lies whole in the
// window and over neither view, so it can be clicked without scrolling.
TEST_F(WindowTest, ASmallWindowScrollsItsPagesAndPanelAndKeepsTheCommandsInReach) {
    start();
    window_->resize(600, 400);
    QApplication::processEvents();
    ASSERT_EQ(window_->size(), QSize(600, 400));
    const auto views = window_->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(views.size(), 2);
    for (TabIndex tab : {TabIndex::Easy, TabIndex::Standard, TabIndex::Information}) {
        SCOPED_TRACE(static_cast<int>(tab));
        showTab(tab);
        QApplication::processEvents();
        QWidget* page = window_->page(tab);
        QScrollArea* pagesView = nullptr;
        for (QScrollArea* view : views) {
            if (view->widget()->isAncestorOf(page)) pagesView = view;
        }
        ASSERT_NE(pagesView, nullptr);
        // The page is wider than its view: scrolling to the right end shows its right edge.
        EXPECT_TRUE(pagesView->horizontalScrollBar()->isVisible());
        pagesView->horizontalScrollBar()->setValue(pagesView->horizontalScrollBar()->maximum());
        pagesView->verticalScrollBar()->setValue(pagesView->verticalScrollBar()->maximum());
        const QRect pageShown = inWindow(page, pagesView->viewport());
        EXPECT_LE(pageShown.right(), pagesView->viewport()->width());
        EXPECT_GT(page->height(), 0);
    }
    QScrollArea* panelView = nullptr;
    for (QScrollArea* view : views) {
        if (view->widget()->isAncestorOf(window_->control(kAddress))) panelView = view;
    }
    ASSERT_NE(panelView, nullptr);
    EXPECT_TRUE(panelView->verticalScrollBar()->isVisible());
    // The port number field at the panel's foot comes into view by scrolling, and by Tab.
    window_->control(kTcpPort)->setFocus();
    QApplication::processEvents();
    const QRect port = inWindow(window_->control(kTcpPort), panelView->viewport());
    EXPECT_TRUE(panelView->viewport()->rect().contains(port)) << port.y();

    const QRect client(0, 0, 600, 400 - window_->statusHeight());
    for (int id : {kSend, kImport, kExport, kReceive, kReceiveScope, kRestoreDefaults}) {
        const QRect button = inWindow(window_->control(id), window_.get());
        EXPECT_TRUE(client.contains(button)) << id;
        for (QScrollArea* view : views)
            EXPECT_FALSE(view->geometry().intersects(button)) << id;
    }
    EXPECT_TRUE(client.contains(inWindow(window_->control(kLanguageList), window_.get())));
}

// Back at its natural size nothing scrolls; a larger window is allowed and gives the pages the
// height.
TEST_F(WindowTest, TheWindowGrowsAndNothingScrollsAtItsNaturalSize) {
    start();
    const QSize natural = window_->size();
    window_->resize(600, 400);
    window_->resize(natural);
    QApplication::processEvents();
    for (QScrollArea* view : window_->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    }
    const int pageHeight = window_->standardPage()->height();
    window_->resize(natural.width() + 400, natural.height() + 200);
    QApplication::processEvents();
    EXPECT_EQ(window_->width(), natural.width() + 400);
    EXPECT_EQ(window_->standardPage()->height(), pageHeight + 200);
}

} // namespace
} // namespace tessaline::gui
