#include "gui/window_fixture.h"

#include "gui/qt_prompter.h"

#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabBar>

#include <cstdlib>

namespace tessaline::gui {
namespace {

// Saves `shot` as NAME.png in the screenshot folder, when one is named.
void save(const QPixmap& shot, const char* name) {
    ASSERT_FALSE(shot.isNull()) << name;
    const char* folder = std::getenv("TESSALINE_SCREENSHOT_DIR");
    if (!folder) return;
    const QString path =
        QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(name));
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
}

// The window with `box` painted over its middle, as the person sees a box over the window.
QPixmap boxOverWindow(QWidget* window, QWidget* box) {
    QPixmap shot = window->grab();
    QPainter painter(&shot);
    const QPixmap boxShot = box->grab();
    painter.drawPixmap((shot.width() - boxShot.width()) / 2, (shot.height() - boxShot.height()) / 2,
                       boxShot);
    return shot;
}

// Once a top-level box of type T shows, paints it over the window into NAME.png and closes it.
template <typename T> void shootWhenShown(QWidget* window, const char* name, bool& shot) {
    auto* timer = new QTimer(window);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, window, name, &shot] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<T*>(top);
            if (!box || !box->isVisible()) continue;
            timer->stop();
            timer->deleteLater();
            QApplication::processEvents();
            save(boxOverWindow(window, box), name);
            shot = true;
            box->reject();
            return;
        }
    });
    timer->start();
}

// Every tab and the self-information dialog in English and Japanese, into the folder named by
// TESSALINE_SCREENSHOT_DIR (scripts/screenshots); without it only checks that everything paints.
TEST_F(WindowTest, EveryTabPaintsInEnglishAndJapanese) {
    app_.current.appMode = "QRVA"; // the Self Info button is shown
    start("ON");
    person_.fallback = true; // the Advanced warning is accepted
    const char* folder = std::getenv("TESSALINE_SCREENSHOT_DIR");
    auto* languages = qobject_cast<QComboBox*>(window_->control(main_id::kLanguageList));
    for (Region region : {Region::English, Region::Japanese}) {
        emit languages->activated(static_cast<int>(region));
        const auto tabs = model_->tabs();
        for (size_t i = 0; i < tabs.size(); ++i) {
            window_->tabBar()->setCurrentIndex(static_cast<int>(i));
            QApplication::processEvents();
            const QPixmap shot = window_->grab();
            ASSERT_FALSE(shot.isNull());
            if (folder) {
                const QString name = QStringLiteral("%1/%2-tab%3.png")
                                         .arg(QString::fromLocal8Bit(folder))
                                         .arg(QString::fromLatin1(RegionCode(region).data()))
                                         .arg(static_cast<int>(tabs[i]));
                EXPECT_TRUE(shot.save(name)) << name.toStdString();
            }
        }
        showTab(TabIndex::Standard);
        bool painted = false;
        whenSelfInfoOpens([&](CDlgSelfInfo& dialog) {
            QApplication::processEvents();
            const QPixmap shot = dialog.grab();
            painted = !shot.isNull();
            if (folder) {
                const QString name = QStringLiteral("%1/%2-selfinfo.png")
                                         .arg(QString::fromLocal8Bit(folder))
                                         .arg(QString::fromLatin1(RegionCode(region).data()));
                EXPECT_TRUE(shot.save(name)) << name.toStdString();
            }
        });
        qobject_cast<QPushButton*>(window_->control(main_id::kSelfInfo))->click();
        EXPECT_TRUE(painted);
    }
}

// The window at 600 x 400 with its scroll bars, the progress box of a receive from a silent
// printer, and the message of a receive whose printer has gone, with its detail line.
TEST_F(WindowTest, TheSmallWindowTheProgressBoxAndAFailureWithItsDetailPaint) {
    start("OFF", {"--silent"});
    person_.fallback = true;
    const QSize natural = window_->size();
    window_->resize(600, 400);
    QApplication::processEvents();
    save(window_->grab(), "en-small-600x400");
    window_->resize(natural);
    QApplication::processEvents();

    bool progressShot = false;
    shootWhenShown<QProgressDialog>(window_.get(), "en-progress", progressShot);
    qobject_cast<QPushButton*>(window_->control(main_id::kReceive))->click();
    EXPECT_TRUE(progressShot);

    sim_.reset(); // nothing answers at the address any more
    const size_t before = person_.messages().size();
    qobject_cast<QPushButton*>(window_->control(main_id::kReceive))->click();
    ASSERT_EQ(person_.messages().size(), before + 1);
    // The text the window showed, in the message box the person sees.
    bool detailShot = false;
    shootWhenShown<QMessageBox>(window_.get(), "en-failure-detail", detailShot);
    QtPrompter boxes;
    boxes.setParentWindow(window_.get());
    boxes.showMessage(person_.messages().back(), MessageStyle::StopOk);
    EXPECT_TRUE(detailShot);
}

} // namespace
} // namespace tessaline::gui
