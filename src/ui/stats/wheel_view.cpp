// SPDX-License-Identifier: MIT
// The statistics window's wheel, drawn at whatever size the window gives it.
#include "ui/stats/wheel_view.h"

#include "ui/kit/colours.h"
#include "ui/kit/focus_frame.h"
#include "ui/kit/fonts.h"
#include "ui/stats/number_colours.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace quintaro::ui {

namespace {

constexpr double kPocketDegrees = 360.0 / kWheelSize;
constexpr int kMinimumSide = 320;
constexpr int kLargestSide = 560;

// Radii as parts of half the widget's side, from the hub out.
struct TWheelRadii {
    double Hub;
    double RingInner;
    double RingOuter;
    double FirstArc;
    double ArcStep;
    double Names;
};
constexpr TWheelRadii kRadii{0.22, 0.58, 0.78, 0.82, 0.06, 0.91};

// One colour for each sector, so that neighbouring arcs stand apart; none is
// yellow, which is the last result's alone.
const std::array kArcColours{QColor(0xFF, 0x80, 0xC8), kWhite, QColor(0xFF, 0xA0, 0x40),
                             QColor(0x80, 0xFF, 0xFF)};
// Each arc stops short of its ends by this part of a pocket.
constexpr double kArcGap = 0.15;
const QColor kLitOverlay{0xFF, 0xFF, 0x00, 0x70};
// The bowl inside the ring, darker than the felt so that black bars show on it.
const QColor kBowl{0x00, 0x50, 0x00};

// Pockets are placed clockwise from zero at the top. Angles here are the
// screen's, in degrees from three o'clock, growing clockwise; the painter's
// arcs count the other way.
double PocketAngle(double place) {
    return -90.0 + place * kPocketDegrees;
}

QPointF AtAngle(QPointF centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
}

QRectF Around(QPointF centre, double radius) {
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// The ring between two radii over the angles from one to the other.
QPainterPath Band(QPointF centre, double inner, double outer, double from, double to) {
    QPainterPath path;
    path.arcMoveTo(Around(centre, outer), -from);
    path.arcTo(Around(centre, outer), -from, -(to - from));
    path.arcTo(Around(centre, inner), -to, to - from);
    path.closeSubpath();
    return path;
}

struct TGeometry {
    QPointF Centre;
    double Half; // half the side of the square the wheel fills

    double At(double part) const { return Half * part; }
};

void PaintPocket(QPainter& painter, const TGeometry& wheel, const TWheelPicture& picture,
                 std::size_t place) {
    const TWheelPocket& pocket = picture.Pockets[place];
    const double from = PocketAngle(static_cast<double>(place) - 0.5);
    const double to = from + kPocketDegrees;
    const QColor colour = kNumberColours.Face(WheelEntry(pocket.Number).TileColour);
    const QPainterPath ring =
        Band(wheel.Centre, wheel.At(kRadii.RingInner), wheel.At(kRadii.RingOuter), from, to);
    painter.setPen(QPen(kSilver, 1));
    painter.setBrush(colour);
    painter.drawPath(ring);
    if (pocket.Lit || pocket.Last) {
        painter.setBrush(pocket.Last ? QColor(kYellow) : kLitOverlay);
        painter.drawPath(ring);
    }
    if (pocket.Hits > 0) {
        const double span = kRadii.RingInner - kRadii.Hub - 0.02;
        const double reach = span * pocket.Hits / std::max(1, picture.MostHits);
        const double outer = wheel.At(kRadii.RingInner - 0.02);
        painter.setBrush(colour);
        painter.setPen(QPen(kSilver, 1));
        painter.drawPath(Band(wheel.Centre, outer - wheel.At(reach), outer, from + 1, to - 1));
    }
}

void PaintPocketNumber(QPainter& painter, const TGeometry& wheel, const TWheelPocket& pocket,
                       std::size_t place) {
    const double angle = PocketAngle(static_cast<double>(place));
    const double radius = wheel.At((kRadii.RingInner + kRadii.RingOuter) / 2);
    painter.save();
    painter.translate(AtAngle(wheel.Centre, radius, angle));
    painter.rotate(ReadableTurn(angle));
    painter.setPen(pocket.Last ? kBlack : kWhite);
    const double box = wheel.At(kRadii.RingOuter - kRadii.RingInner);
    painter.drawText(QRectF(-box / 2, -box / 2, box, box), Qt::AlignCenter,
                     QString::number(pocket.Number));
    painter.restore();
}

// The name follows the ring beyond the arc's middle, as a racetrack prints
// it, turned on the lower half so that it never reads upside down.
void PaintArcName(QPainter& painter, const TGeometry& wheel, const TSectorArc& arc, double angle,
                  const QColor& colour) {
    const QString name =
        QString::fromUtf8(arc.Name.data(), static_cast<qsizetype>(arc.Name.size()));
    const double radius = wheel.At(kRadii.Names + kRadii.ArcStep * arc.Ring);
    const QSizeF box = painter.fontMetrics().size(Qt::TextSingleLine, name);
    painter.save();
    painter.translate(AtAngle(wheel.Centre, radius, angle));
    painter.rotate(ReadableTurn(angle));
    painter.setPen(colour);
    painter.drawText(QRectF(-box.width() / 2 - 1, -box.height() / 2, box.width() + 2, box.height()),
                     Qt::AlignCenter, name);
    painter.restore();
}

void PaintArc(QPainter& painter, const TGeometry& wheel, const TSectorArc& arc) {
    const double from = PocketAngle(static_cast<double>(arc.First) - 0.5 + kArcGap);
    const double sweep = (static_cast<double>(arc.Count) - 2 * kArcGap) * kPocketDegrees;
    const double radius = wheel.At(kRadii.FirstArc + kRadii.ArcStep * arc.Ring);
    const QColor colour = kArcColours[arc.Sector % kArcColours.size()];
    painter.setPen(QPen(colour, std::max(2.0, wheel.At(0.02)), Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.arcMoveTo(Around(wheel.Centre, radius), -from);
    path.arcTo(Around(wheel.Centre, radius), -from, -sweep);
    painter.drawPath(path);
    PaintArcName(painter, wheel, arc, from + sweep / 2, colour);
}

} // namespace

double ReadableTurn(double degrees) {
    const bool lower = std::sin(degrees * std::numbers::pi / 180.0) > 1e-9;
    return lower ? degrees - 90 : degrees + 90;
}

TWheelView::TWheelView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatsWheel"));
    setAccessibleName(QString::fromUtf8("Колесо"));
    setMinimumSize(kMinimumSide, kMinimumSide);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::TabFocus);
    SetFace(*this, kGreen);
}

int TWheelView::heightForWidth(int width) const {
    return std::min(width, kLargestSide);
}

QSize TWheelView::sizeHint() const {
    return {kMinimumSide + kMinimumSide / 4, kMinimumSide + kMinimumSide / 4};
}

void TWheelView::Show(TWheelPicture picture) {
    FPicture = picture;
    setAccessibleDescription(WheelDescription(FPicture));
    FPainted.Invalidate();
    update();
}

void TWheelView::PaintWheel(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double side = std::min(width(), height());
    const TGeometry wheel{QRectF(rect()).center(), side / 2};
    painter.setBrush(kBowl);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(wheel.Centre, wheel.At(kRadii.RingInner), wheel.At(kRadii.RingInner));
    for (std::size_t place = 0; place < kWheelSize; ++place) {
        PaintPocket(painter, wheel, FPicture, place);
    }
    painter.setFont(MakeFont(TFace::ArialNarrow, std::max(8, static_cast<int>(wheel.At(0.075))),
                             {.Bold = true}));
    for (std::size_t place = 0; place < kWheelSize; ++place) {
        PaintPocketNumber(painter, wheel, FPicture.Pockets[place], place);
    }
    painter.setFont(MakeFont(TFace::Arial, std::max(9, static_cast<int>(wheel.At(0.055)))));
    for (const TSectorArc& arc : FPicture.Arcs) {
        PaintArc(painter, wheel, arc);
    }
}

// The wheel is the costliest part of the window to draw, and it only
// changes with a result: drawn again from its kept picture otherwise.
void TWheelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FPainted.Draw(*this, painter, [this](QPainter& onto) { PaintWheel(onto); });
    if (hasFocus()) {
        PaintFocusFrame(painter, rect());
    }
}

} // namespace quintaro::ui
