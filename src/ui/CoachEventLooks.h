#pragma once

// How the events of a coach's career and the news of the coach market look and sound.

#include <string>

#include "model/coach/CoachEvent.h"
#include "services/SoundManager.h"
#include "ui/UiValue.h"

struct CoachEventNews;

/// The sprite of a change of job or of division; empty for any other event.
std::string GetMessageImage(CoachEventType eventType);
/// The same, or the trophy or medal of a place on a podium.
std::string GetMessageImage(const CoachEvent& event);
std::string CoachEventImage(const Competition* competition, CoachEventType eventType);
Sound GetMessageSound(const CoachEvent& event);

/// Line 1 or 2 of a piece of news: `coach`, `coachColor`, `icon`, `action` (empty for a move), the club as `panel1`,
/// and as `panel2` the club he leaves for it.
Row FillNewsPrefab(const CoachEventNews& news, int line);
/// A club's `name` and `division` with its `color` and `textColor`; the name is empty for no club.
Row FillTeamPanel(const Team* team);
