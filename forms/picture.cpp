#include "forms/picture.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <map>
#include <tuple>

namespace forms {
namespace {

QImage stretch(const QString &resource, QSize pixels)
{
    if (!resource.endsWith(u".svg")) {
        QImageReader reader(resource, "bmp");
        reader.setAutoDetectImageFormat(false); // Detection would load every image plug-in.
        return reader.read().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(resource).render(&painter);
    return image;
}

// Kept for the whole run, so that neither a repaint nor a new form stretches a picture again.
// QPixmapCache would not do: it drops entries on a timer, and refuses large ones.
const QImage &stretched(const QString &resource, QSize size, double displayScale)
{
    static std::map<std::tuple<QString, int, int, double>, QImage> images;
    const auto [entry, isNew] =
        images.try_emplace({resource, size.width(), size.height(), displayScale});
    QImage &image = entry->second;
    if (isNew) {
        image = stretch(resource,
                        {qCeil(size.width() * displayScale), qCeil(size.height() * displayScale)});
        image.setDevicePixelRatio(displayScale);
    }
    return image;
}

} // namespace

Picture::Picture(QWidget *form, QStringView name, QStringView resource, TwipRect place)
    : QWidget(form)
    , m_resource(resource.toString())
{
    setObjectName(name);
    setGeometry(place.toPixels());
}

// Queued, so that the work is done while the window manager is putting the window up.
void Picture::showEvent(QShowEvent * /*event*/)
{
    QMetaObject::invokeMethod(
        this, [this] { stretched(m_resource, size(), devicePixelRatio()); }, Qt::QueuedConnection);
}

void Picture::paintEvent(QPaintEvent * /*event*/)
{
    QPainter(this).drawImage(0, 0, stretched(m_resource, size(), devicePixelRatio()));
}

} // namespace forms
