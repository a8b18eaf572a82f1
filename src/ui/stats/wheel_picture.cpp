// SPDX-License-Identifier: MIT
// What the statistics window's wheel is told to draw, from the engine's figures.
#include "ui/stats/wheel_picture.h"

#include "ui/stats/stats_texts.h"

#include <QStringList>

#include <algorithm>
#include <span>

namespace quintaro::ui {

namespace {

// The place is taken modulo the wheel size, so callers may pass place + count or place +
// kWheelSize - 1 and still land in wheel order.
bool OnSector(const TNumberSet& sector, std::size_t place) {
    return sector.Holds(kWheelOrder[place % kWheelSize]);
}

// How many other sectors hold every number of this one.
int RingOf(const TNumberSet& sector) {
    // Only other sets of the Sectors group count, and only those holding all of this sector's
    // members; the address test keeps the sector from matching itself, which would push every arc
    // one ring further out.
    return static_cast<int>(std::ranges::count_if(NumberSets(), [&sector](const TNumberSet& other) {
        return other.Group == TNumberGroup::Sectors && &other != &sector &&
               (sector.Members & other.Members) == sector.Members;
    }));
}

// The sector's stretches of the wheel, each begun where the pocket before it
// is not the sector's.
void AddArcs(std::vector<TSectorArc>& arcs, const TNumberSet& sector, std::size_t index) {
    for (std::size_t place = 0; place < kWheelSize; ++place) {
        // A stretch starts only at a pocket of the sector whose anticlockwise neighbour (place -
        // 1, wrapped through zero) is not the sector's, so each stretch is added once, and one
        // running across zero starts at its late place.
        if (!OnSector(sector, place) || OnSector(sector, place + kWheelSize - 1)) {
            continue;
        }
        std::size_t count = 1;
        while (count < kWheelSize && OnSector(sector, place + count)) {
            ++count;
        }
        arcs.push_back({sector.Label, place, count, RingOf(sector), index});
    }
}

std::vector<TSectorArc> BuildSectorArcs() {
    std::vector<TSectorArc> arcs;
    // Counts sectors alone, so every arc of one sector carries the same Sector index, its place
    // among the sectors.
    std::size_t index = 0;
    for (const TNumberSet& set : NumberSets()) {
        if (set.Group == TNumberGroup::Sectors) {
            AddArcs(arcs, set, index++);
        }
    }
    return arcs;
}

QString NumberList(std::span<const int> numbers) {
    QStringList words;
    for (const int number : numbers) {
        words.append(QString::number(number));
    }
    return words.join(QStringLiteral(", "));
}

QString LastResultWords(const TWheelPicture& picture) {
    // Found by the Last flag that WheelPicture set, not from the figures.
    const auto last = std::ranges::find_if(picture.Pockets, &TWheelPocket::Last);
    if (last == picture.Pockets.end()) {
        return QString::fromUtf8("Результатов ещё нет.");
    }
    const auto around = WheelNeighbourhood(last->Number);
    std::vector<int> neighbours(around.begin(), around.end());
    // The result is dropped where its neighbourhood holds it, so only the neighbours are listed.
    std::erase(neighbours, last->Number);
    return QString::fromUtf8("Последний результат: %1, соседи: %2.")
        .arg(last->Number)
        .arg(NumberList(neighbours));
}

} // namespace

const std::vector<TSectorArc>& SectorArcs() {
    // Built on the first call and kept for the program's life, since each picture's Arcs span
    // points into it.
    static const std::vector<TSectorArc> arcs = BuildSectorArcs();
    return arcs;
}

TWheelPicture WheelPicture(const TTableFigures& figures) {
    TWheelPicture picture;
    for (std::size_t place = 0; place < kWheelSize; ++place) {
        const int number = kWheelOrder[place];
        // Figures are indexed by number, pockets by wheel place.
        const int hits = figures.Numbers[static_cast<std::size_t>(number)].Hits;
        picture.Pockets[place] = {number, hits, false, false};
        // Stays 0 when no pocket has hits.
        picture.MostHits = std::max(picture.MostHits, hits);
    }
    if (figures.LastResult) {
        for (const int number : WheelNeighbourhood(*figures.LastResult)) {
            // The result itself is left unlit here and marked Last just below instead.
            picture.Pockets[WheelPlace(number)].Lit = number != *figures.LastResult;
        }
        picture.Pockets[WheelPlace(*figures.LastResult)].Last = true;
    }
    return picture;
}

QString WheelDescription(const TWheelPicture& picture) {
    QStringList pockets;
    for (const TWheelPocket& pocket : picture.Pockets) {
        pockets.append(
            QStringLiteral("%1: %2")
                .arg(pocket.Number)
                .arg(pocket.Hits == 0 ? QString::fromUtf8(kNotYet) : TimesText(pocket.Hits)));
    }
    return LastResultWords(picture) + QString::fromUtf8(" По кругу от зеро: ") +
           pockets.join(QStringLiteral("; ")) + QLatin1Char('.');
}

} // namespace quintaro::ui
