/*
 * Supplies the program's icons from PNG renderings compiled into the library, and finds the folder
 * of sample lists. Each icon function keeps one static QIcon, built on its first call by
 * iconInSizes, which registers the resources before it creates a RenderingsEngine. From then on Qt
 * asks the engine for pictures, and the engine picks a rendering by size and shrinks it where
 * needed.
 */
#include "ui/AppResources.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

// Q_INIT_RESOURCE must stand outside any namespace.
static void registerResources()
{
    Q_INIT_RESOURCE(wortello);
}

void initAppResources()
{
    // The initialiser of a local static runs once, even with several threads. The comma expression
    // makes the registration part of it and yields true as the value.
    static const bool registered = (registerResources(), true);
    (void)registered;
}

namespace {

// An icon drawn from square PNG renderings in the resources, each decoded only when a size is
// first asked for (QPixmap keeps what it decoded in its cache). The SVG needs an image plugin
// that not every Qt installation carries, so the renderings are PNGs.
class RenderingsEngine final : public QIconEngine
{
public:
    RenderingsEngine(const QString &name, QList<int> sizes) : m_name(name), m_sizes(std::move(sizes))
    {
        // renderingFor relies on ascending order, both for its binary search and for taking the
        // last entry as the largest.
        std::sort(m_sizes.begin(), m_sizes.end());
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap picture(pathOf(renderingFor(size)));
        // Pictures are shrunk but never enlarged here: a request for 20x20 loads the 24 rendering
        // and scales it down, while 300x300 gets the 256 one unchanged.
        if (picture.width() > size.width() || picture.height() > size.height())
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && QApplication::instance()) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rectangle is in logical units. At a ratio of 2, a 16x16 rectangle asks for 32x32
        // pixels, and marking the picture with that ratio keeps it sharp.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The longer side picks the rendering and the shorter one limits the result: 100x40 picks
        // 128 but reports 40x40.
        const int side = std::min(renderingFor(size), std::min(size.width(), size.height()));
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : m_sizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine *clone() const override { return new RenderingsEngine(m_name, m_sizes); }
    QString key() const override { return QStringLiteral("RenderingsEngine"); }

private:
    // The smallest rendering that covers the size asked for, else the largest there is.
    int renderingFor(const QSize &size) const
    {
        const int wanted = std::max(size.width(), size.height());
        const auto found = std::lower_bound(m_sizes.begin(), m_sizes.end(), wanted);
        // The list of sizes must not be empty, since last() needs an element.
        return found == m_sizes.end() ? m_sizes.last() : *found;
    }

    QString pathOf(int side) const { return QStringLiteral(":/icons/%1-%2.png").arg(m_name).arg(side); }

    QString m_name;
    QList<int> m_sizes;
};

QIcon iconInSizes(const QString &name, QList<int> sizes)
{
    initAppResources();
    // The QIcon takes ownership of the engine and deletes it.
    return QIcon(new RenderingsEngine(name, std::move(sizes)));
}

} // namespace

QIcon wortelloIcon()
{
    static const QIcon icon = iconInSizes(QStringLiteral("wortello"), {16, 24, 32, 48, 64, 128, 256});
    return icon;
}

QIcon wortelloWindowIcon()
{
    static const QIcon icon = iconInSizes(QStringLiteral("wortello"), {16, 24, 32, 48, 64});
    return icon;
}

QIcon listEditorIcon()
{
    static const QIcon icon = iconInSizes(QStringLiteral("listeditor"), {16, 24, 32, 48, 64, 128});
    return icon;
}

QString examplesFolder()
{
    const QString relative = QStringLiteral("wortello/examples");
    // Installed: <prefix>/bin/wortello beside <prefix>/share/wortello/examples.
    const QDir beside(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + relative);
    // Tested first because canonicalPath() is empty for a folder that does not exist. It also
    // resolves the ".." in the path.
    if (beside.exists())
        return beside.canonicalPath();
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative,
                                  QStandardPaths::LocateDirectory);
}
