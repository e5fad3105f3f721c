// Draws the clubs' shirts.
#pragma once

#include <QImage>

#include "Clubs.h"

QImage DrawShirt(const Kit& kit);

/// White with grey trim and shading, for the game to multiply by a club's colour.
QImage DrawStandardShirt();
