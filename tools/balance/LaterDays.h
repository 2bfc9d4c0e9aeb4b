// The days after the first sitting, which no fast-forward run can play in full: the whole game
// is booted on the save the first sitting left (no frames run), and the player makes the
// autoplay's own choices (app/AutoplayShopping.h) through the game's own purchase code.
// Each return pays the income of the time away as the game pays it: the base income per
// second times the seconds away, at most a day's worth, five times over when the video is
// taken. Each sitting earns what the real line was measured to pay for the mix owned at the
// time (RateTable), times the share the gather video added in the first sittings.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "DesignedCurve.h"
#include "LineRates.h"

struct ModelLook {
    double calendar = 0, play = 0;  // seconds since the first start; of play only
    int kinds = 0;
    double income = 0;  // what the line pays a second, in cash units
    int level = 1;
    double diamonds = 0;
};

struct LaterDays {
    // Per kind, when the model first owned it (-1: owned before, or never).
    std::vector<double> kindCalendar, kindPlay;
    std::vector<ModelLook> kindLooks;  // the look at each new kind, per kind
    std::vector<ModelLook> looks;      // every few minutes of play and at each return
    std::string problem;
};

struct LaterDaysPlan {
    std::filesystem::path save;  // the first sitting's settings file, copied, never changed
    double firstSittingSeconds = 8 * 3600;
    double days = 14;
    double gatherFactor = 1;
    int partLevelsInAll = 1;
    Presence presence;
};

LaterDays PlayLaterDays(const LaterDaysPlan& plan, const RateTable& rates);
