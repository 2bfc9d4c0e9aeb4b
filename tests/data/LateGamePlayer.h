// A player deep into the game, for save tests and benchmarks: every vehicle kind owned and
// upgraded many times, parts levelled, buffs running, achievements climbed, huge amounts.
// Call after the tables are loaded.
#pragma once

void MakeLateGamePlayer();
