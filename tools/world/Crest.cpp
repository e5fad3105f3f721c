#include "Crest.h"

#include <array>

#include "Colours.h"
#include "Picture.h"
#include "Shapes.h"

// The figures in this file are places and sizes in the shapes' box of 100 by 100.

namespace {

constexpr QSize CREST_SIZE(192, 192);
constexpr int GOLD_RIM_PERCENT = 45;
constexpr double LEGIBLE_CONTRAST = 3;
constexpr int FOUNDED_FIRST = 1878;
constexpr int FOUNDED_LAST = 1948;
constexpr int CHIEF_LETTERS_MAX = 8;

QPainterPath Band(double top, double height) {
    QPainterPath band;
    band.addRect(0, top, BOX, height);
    return band;
}

QPainterPath Disc(QPointF centre, double radius) {
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    return disc;
}

class CrestPainter {
public:
    explicit CrestPainter(const ClubEntry& club) : club(club), dice("crest of " + club.id) {
        static const Lists kits = ReadLists("kits.txt");
        shield = ShapeNamed(dice.Pick(ListNamed(kits, "shields")));
        charge = ShapeNamed(dice.Pick(ListNamed(kits, "charges")));
        pattern = ShapeNamed(club.kit.pattern.empty() ? dice.Pick(ListNamed(kits, "patterns")) : club.kit.pattern);
        metal = ColourNamed(dice.Percent(GOLD_RIM_PERCENT) ? "gold" : "white");
        founded = QString::number(dice.Between(FOUNDED_FIRST, FOUNDED_LAST));
        field.Fill(Band(0, BOX), main);
    }

    QImage Paint() {
        constexpr std::array LAYOUTS{&CrestPainter::Chief,   &CrestPainter::Emblem,  &CrestPainter::Medallion,
                                     &CrestPainter::Banner,  &CrestPainter::Roundel, &CrestPainter::Roundel,
                                     &CrestPainter::Monogram};
        (this->*dice.Pick(LAYOUTS))();
        return crest.Image();
    }

private:
    /// The town across the top, or three charges where its name is too long, and the pattern below.
    void Chief() {
        field.Fill(pattern.translated(0, 16), second);
        field.Fill(Band(0, 38), metal);
        field.Fill(Band(0, 36), dark);
        if (town.size() <= CHIEF_LETTERS_MAX) {
            field.Fill(Lettering(town, {19, 20, 62, 11}), InkOn(dark));
        } else {
            for (const double x : {29, 50, 71}) {
                field.Fill(Placed(charge, {x, 24}, 17), InkOn(dark));
            }
        }
        Frame();
    }

    /// One large charge on a field in two tones.
    void Emblem() {
        field.Fill(pattern, QColor(0, 0, 0, 34));
        field.Fill(Placed(charge, {50, 41}, 48), second);
        field.Fill(Lettering(founded, {36, 70, 28, 7}), second);
        Frame();
    }

    /// The charge on a disc over the pattern.
    void Medallion() {
        const QPointF centre(50, 46);
        field.Fill(pattern, second);
        field.Fill(Disc(centre, 26), metal);
        field.Fill(Disc(centre, 24), dark);
        field.Fill(Placed(charge, centre, 33), InkOn(dark));
        Frame();
    }

    /// The town on a band, the charge above it and the pattern below.
    void Banner() {
        field.Fill(pattern.translated(0, 24), second);
        field.Fill(Band(0, 50), main);
        field.Fill(Placed(charge, {50, 28}, 29), second);
        Frame();
        QPainterPath banner;
        banner.addRoundedRect(3, 46, 94, 19, 3, 3);
        crest.Fill(banner, dark);
        crest.Outline(banner, metal, 2);
        crest.Fill(Lettering(town, {9, 50.5, 82, 10}), light);
    }

    /// The town and the year of foundation on a ring around the charge.
    void Roundel() {
        shield = ShapeNamed("roundel");
        field.Fill(ArchedLettering(town, 35.5, 8.5), second);
        field.Fill(Lettering(founded, {38, 82, 24, 6.5}), second);
        field.Fill(Placed(ShapeNamed("big-star"), {27, 77}, 7), second);
        field.Fill(Placed(ShapeNamed("big-star"), {73, 77}, 7), second);
        field.Fill(Disc(BOX_CENTRE, 27.5), second);
        field.Fill(Placed(charge, BOX_CENTRE, 38), main);
        Frame();
    }

    /// The town's initial, large, between a star and a point in the second colour.
    void Monogram() {
        field.Fill(ShapeNamed("chevron").translated(0, 29), second);
        field.Fill(Lettering(town.left(1), {30, 32, 40, 29}), second);
        field.Fill(Placed(ShapeNamed("big-star"), {50, 20}, 13), InkOn(main));
        Frame();
    }

    void Frame() {
        crest.Fill(shield, metal);
        crest.Fill(Placed(shield, BOX_CENTRE, 93.5), dark.darker(135));
        crest.FillWith(Placed(shield, BOX_CENTRE, 89), field);
    }

    QColor InkOn(const QColor& ground) const {
        if (Contrast(metal, ground) >= LEGIBLE_CONTRAST) {
            return metal;
        }
        return ground == dark ? light : dark;
    }

    const ClubEntry& club;
    Dice dice;
    QColor main = ColourNamed(club.kit.backColour);
    QColor second = ColourNamed(club.kit.textColour);
    QColor dark = Luminance(main) < Luminance(second) ? main : second;
    QColor light = dark == main ? second : main;
    QColor metal;
    QPainterPath shield;
    QPainterPath charge;
    QPainterPath pattern;
    QString town = QString::fromStdString(club.names.town);
    QString founded;
    Picture field{CREST_SIZE};  ///< What shows inside the rim.
    Picture crest{CREST_SIZE};
};

}  // namespace

QImage DrawCrest(const ClubEntry& club) {
    return CrestPainter(club).Paint();
}
