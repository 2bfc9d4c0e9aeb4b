// The balance report from real play. It plays the real game as separate processes (the
// autoplay as the player, headless, fast-forward, seeded): a first sitting of 8 hours from a
// fresh data folder per seed, and a short run per number of kinds from a save with every part
// at its top. From their state dumps it measures what the line pays per second for each mix of
// owned kinds and part levels, and continues each first sitting over the later days with a
// model that earns those measured rates while the player is present and the game's offline
// income while away (LaterDays.h). It prints the time to each kind against the designed curve
// (docs/balance.md), the income, player level and diamonds at each, the measured rates and the
// design's checks, and draws the curve into a PNG.
//
//   balance_report [--seeds 1,2,3] [--hours 8] [--days 14] [--jobs 4] [--probe-minutes 10]
//                  [--no-offline-video] [--work DIR] [--plot FILE] [--game FILE]
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CurvePlot.h"
#include "DayOne.h"
#include "DesignedCurve.h"
#include "GameRuns.h"
#include "LaterDays.h"
#include "LineRates.h"
#include "OffersTaken.h"
#include "ReportText.h"
#include "ShippedTables.h"

namespace fs = std::filesystem;

namespace {

// What the command line can change, with the defaults it starts from. CLI11 writes straight into
// these fields, so a field whose option is not given keeps the value set here.
struct Options {
    std::vector<std::uint64_t> seeds = {1, 2, 3};
    double hours = 8;
    double days = 14;
    int jobs = 4;
    double probeMinutes = 10;
    bool noOfflineVideo = false;
    bool withOffers = false;  // the first sittings' autoplay takes every reward offer
    bool reuseRuns = false;
    // Empty means not given. main then fills in the game first, because the other two are placed
    // in its folder.
    fs::path work, plot, game;
};

// One seed's whole curve: its first sitting as measured, then the model's later days.
struct SeedCurve {
    std::uint64_t seed = 0;
    // Points into main's vector of runs, so that vector must not grow or be reordered once the
    // curves are built.
    GameRun* sitting = nullptr;
    DayOne day;
    LaterDays later;
    // Seconds, indexed from 0, so entry k belongs to Car k+1. The first counts time spent playing,
    // the second time since the first start; within the first sitting the two are equal.
    std::vector<double> kindPlay, kindCalendar;  // -1: not reached
};

// The middle of the seeds' times; a kind that half the seeds or more never reached is not
// reached.
double Median(std::vector<double> v) {
    // Takes its own copy of the times because it overwrites and sorts them. Returns -1 for an
    // empty list, the same value that stands for a kind not reached.
    if (v.empty()) return -1;
    // Unreached kinds become huge so that they sort to the end. Times 100, 200 and -1 give 200,
    // while 100 and -1 average to 5e299 and count as not reached. That is why the test below uses
    // 1e299 and not 1e300.
    for (double& x : v)
        if (x < 0) x = 1e300;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double m = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return m >= 1e299 ? -1 : m;
}

// The sample at or just after a moment.
const StateSample* SampleAt(const std::vector<StateSample>& samples, double seconds) {
    // Expects the samples in order of time. Past the end it falls back to the last sample, so the
    // result can lie before the moment asked for; it is null only when there are no samples.
    for (const StateSample& s : samples)
        if (s.seconds >= seconds) return &s;
    return samples.empty() ? nullptr : &samples.back();
}

// The line's income over the five minutes from a moment.
double IncomeFrom(const std::vector<StateSample>& samples, double seconds) {
    // Divides what was earned between two samples by the time really between them, not by 300.
    // Near the end the window shrinks: with the last sample at 28,800 s, a start at a sample at
    // 28,710 s averages over 90 s.
    const StateSample* a = SampleAt(samples, seconds);
    const StateSample* b = SampleAt(samples, seconds + 300);
    // At the very end both lookups land on the same sample, which would divide by zero, so
    // IncomeAt answers instead.
    if (!a || !b || b->seconds <= a->seconds) return IncomeAt(samples, seconds);
    return (b->earned - a->earned) / (b->seconds - a->seconds);
}

// Game time to play for a run's cues: each cue of the script takes a frame of its own.
double PlayFor(const std::vector<double>& cues) {
    // 1,200 cues ending at 28,800 s take 20 s of frames at 60 a second, and with 5 s to spare the
    // run lasts 28,825 s. Without the extra time the last cues could fall after the end of the
    // run.
    return (cues.empty() ? 0 : cues.back()) + static_cast<double>(cues.size()) / 60 + 5;
}

// A run's folder, emptied: only the report's own folders inside --work are ever removed, never
// the work folder itself or anything else in it.
void FreshFolder(const fs::path& dir) {
    // The error_code overloads keep a failed removal or creation from throwing. A folder that does
    // not exist yet is no error: nothing is removed and it is then created.
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
}

// Describes the runs without playing them, one per seed in the order of the seeds. main relies on
// that order to match run i with seed i.
std::vector<GameRun> FirstSittings(const Options& o) {
    std::vector<GameRun> runs;
    for (std::uint64_t seed : o.seeds) {
        GameRun run;
        run.name = "first sitting, seed " + std::to_string(seed);
        run.dataDir = o.work / ("sitting-" + std::to_string(seed));
        run.seed = seed;
        // A dump every 10 s for the first 3,600 s and every 30 s after that, as PrintAssumptions
        // tells the reader. The thinning of the income points in main counts on the 10 s spacing,
        // so change them together.
        run.cues = Cues(o.hours * 3600, 10, 3600, 30);
        run.seconds = PlayFor(run.cues);
        run.takesOffers = o.withOffers;
        // With --reuse-runs the folder holds the very dumps that are about to be read, so it must
        // not be emptied.
        if (!o.reuseRuns) FreshFolder(run.dataDir);
        runs.push_back(run);
    }
    return runs;
}

// One run per number of owned kinds, from 1 up to kindCount, all with the same seed so that they
// differ in their starting save and not in their chance. A save that cannot be written is noted in
// the run's problem, which main reports later.
std::vector<GameRun> Probes(const Options& o, int kindCount) {
    std::vector<GameRun> runs;
    for (int n = 1; n <= kindCount; ++n) {
        GameRun run;
        run.name = std::to_string(n) + " kinds, every part at its top";
        run.dataDir = o.work / ("top-parts-" + std::to_string(n));
        run.seed = o.seeds.empty() ? 1 : o.seeds.front();
        run.cues = Cues(o.probeMinutes * 60, 30, 0, 30);
        run.seconds = PlayFor(run.cues);
        std::string error;
        if (!o.reuseRuns) {
            // Emptying comes first; the other way round it would delete the save just written.
            FreshFolder(run.dataDir);
            if (!WriteTopPartsSave(run.dataDir, n, &error)) run.problem = error;
        }
        runs.push_back(run);
    }
    return runs;
}

// Feeds a probe into the table one pair of neighbouring samples at a time, as money earned and as
// worth owned multiplied by seconds.
void AddProbe(RateTable& rates, const GameRun& probe) {
    // The first minute settles the line (the save starts with an empty one).
    const auto& s = probe.samples;
    // Starts at 1 because each step looks back one sample, so a run with no samples or a single
    // one adds nothing.
    for (std::size_t i = 1; i < s.size(); ++i) {
        // A pair in which the number of kinds changes is left out too, since its earnings belong
        // to neither mix alone.
        if (s[i - 1].seconds < 60 || s[i].kinds() != s[i - 1].kinds()) continue;
        const double dt = s[i].seconds - s[i - 1].seconds;
        // Worth can rise between two samples, so the mean of both ends is used. Thirty seconds
        // with a worth of 100 and then 120 count as 3,300 worth-seconds; earning 6,600 in them
        // means 2 a second per unit of worth.
        rates.AddTopParts(s[i].kinds(), s[i].earned - s[i - 1].earned,
                          dt * (s[i].sumWorth() + s[i - 1].sumWorth()) / 2);
    }
}

// Takes its figures from the options and the presence in use, so the text follows the flags of
// this run. The offers are gone through twice, first those taken with their counts, then those
// with a count of zero.
void PrintAssumptions(const Options& o, const Presence& p, double gather,
                      const std::vector<OfferCount>& offers) {
    std::printf("How the curve was made:\n");
    std::printf("  - first %.1f h: measured, the real game with the autoplay, seeds", o.hours);
    for (std::uint64_t s : o.seeds)
        std::printf(" %llu", static_cast<unsigned long long>(s));
    std::printf(" (headless, fast-forward, a state dump every 10 s, after the first hour 30 s)\n");
    std::printf("  - later: one sitting of %.0f h a day from the first start, %.0f h away;\n",
                p.presentHours, p.awayHours);
    std::printf("    each return pays the game's offline income (base income per second times\n");
    std::printf("    the time away, capped at 24 h, so a %.0f h night pays in full)%s;\n",
                p.awayHours,
                p.offlineVideo ? ", taken five times with the video" : ", without the video");
    std::printf(
        "    each sitting earns the line income measured for the mix owned (table below),\n");
    std::printf("    times %.2f for the collections the video doubled in the first sittings;\n",
                gather);
    std::printf("    the player buys what the autoplay buys (app/AutoplayShopping.h)\n");
    std::printf("  - player level and diamonds after the first sitting stay as they were: the\n");
    std::printf("    model takes no level-ups, diamonds or other offers\n");
    std::printf("  - the first sittings' autoplay %s\n",
                o.withOffers ? "takes every reward offer it is shown (--with-offers); the line "
                               "rates below include what those offers paid"
                             : "takes no reward offer: it gathers (with the video when one is "
                               "ready) and buys");
    std::printf("  - offers the autoplay took in the first sittings:");
    bool any = false;
    for (const OfferCount& c : offers)
        if (c.taken > 0) {
            std::printf("%s %s (%d)", any ? "," : "", c.offer.c_str(), c.taken);
            any = true;
        }
    std::printf("%s; none of:", any ? "" : " none");
    bool first = true;
    for (const OfferCount& c : offers)
        if (c.taken == 0) {
            std::printf("%s %s", first ? "" : ",", c.offer.c_str());
            first = false;
        }
    std::printf("\n\n");
}

}  // namespace

// Plays or rereads the runs, pools their rates, lets the model continue each seed, then prints the
// tables and draws the plot. A missing game binary or unreadable tables end it at once; a failed
// run, model or plot is reported and counted, and the rest of the report still appears.
int main(int argc, char** argv) {
    Options o;
    CLI::App app{"The balance report: the time to each vehicle kind, measured in real play"};
    app.add_option("--seeds", o.seeds, "seeds of the first sittings")->delimiter(',');
    app.add_option("--hours", o.hours, "game hours of the first sitting")
        ->check(CLI::Range(0.5, 48.0));
    app.add_option("--days", o.days, "days the curve runs to")->check(CLI::Range(1.0, 60.0));
    app.add_option("--jobs", o.jobs, "games at once")->check(CLI::Range(1, 16));
    app.add_option("--probe-minutes", o.probeMinutes, "game minutes of each line probe")
        ->check(CLI::Range(2.0, 120.0));
    app.add_flag("--no-offline-video", o.noOfflineVideo,
                 "the later days take the offline income without the video");
    app.add_flag("--with-offers", o.withOffers,
                 "the first sittings' autoplay takes every reward offer it is shown (the later "
                 "days' model still takes none)");
    app.add_flag("--reuse-runs", o.reuseRuns,
                 "read the runs left in --work instead of playing them again (the tables must "
                 "be the ones they were played with)");
    app.add_option("--work", o.work, "folder for the runs' data (default: beside the game)");
    app.add_option("--plot", o.plot, "the PNG to draw (default: beside the game)");
    app.add_option("--game", o.game, "the game binary (default: the one of this build)");
    CLI11_PARSE(app, argc, argv);
    if (o.seeds.empty()) o.seeds = {1};
    // Must come before the next two lines, which take the folder of the game as their default
    // place.
    if (o.game.empty()) o.game = GameBesideThisProgram();
    if (o.work.empty()) o.work = o.game.parent_path() / "balance-runs";
    if (o.plot.empty()) o.plot = o.game.parent_path() / "balance-report.png";
    if (!fs::exists(o.game)) {
        std::fprintf(stderr, "balance_report: no game binary at %s (--game)\n", o.game.c_str());
        return 1;
    }
    // The game booted in this process (saves to start from, the later days) logs what a player
    // would not need here; only its errors are shown.
    spdlog::set_level(spdlog::level::err);
    ShippedTables tables;
    std::string error;
    if (!ShippedTables::Load(tables, &error)) {
        std::fprintf(stderr, "balance_report: the tables cannot be read: %s\n", error.c_str());
        return 1;
    }
    const int kindCount = static_cast<int>(tables.kindCost.size());
    std::error_code ec;
    fs::create_directories(o.work, ec);

    std::printf(
        "Playing %zu first sittings of %.1f game hours and %d line probes of %.0f minutes"
        " (%d at once)...\n",
        o.seeds.size(), o.hours, kindCount, o.probeMinutes, o.jobs);
    std::fflush(stdout);
    std::vector<GameRun> runs = FirstSittings(o);
    std::vector<GameRun> probes = Probes(o, kindCount);
    // The sittings stay in front and the probes follow, so o.seeds.size() is the border between
    // them in the loops below. Nothing may be added to the vector after this, as the curves keep
    // pointers into it.
    runs.insert(runs.end(), probes.begin(), probes.end());
    if (o.reuseRuns)
        for (GameRun& r : runs)
            ReadGameRun(r);
    else
        PlayGameRuns(o.game, runs, o.jobs);
    // Counts problems without stopping. A run that failed still goes through the steps below with
    // whatever samples it has, and the count decides the exit code at the end.
    int failed = 0;
    for (const GameRun& r : runs)
        if (!r.problem.empty()) {
            std::fprintf(stderr, "balance_report: %s: %s\n", r.name.c_str(), r.problem.c_str());
            ++failed;
        }

    RateTable rates;
    std::vector<SeedCurve> curves;
    std::map<std::string, int> events;
    std::vector<double> gathers;
    for (std::size_t i = 0; i < o.seeds.size(); ++i) {
        SeedCurve c;
        c.seed = o.seeds[i];
        c.sitting = &runs[i];
        c.day = ReadDayOne(runs[i].samples, tables, kindCount);
        rates.AddFirstSitting(c.day, tables.partLevels());
        gathers.push_back(c.day.gatherFactor);
        // Summed over the seeds, so the offer counts printed later are totals for all first
        // sittings together.
        for (const auto& [id, n] : runs[i].events)
            events[id] += n;
        curves.push_back(std::move(c));
    }
    for (std::size_t i = o.seeds.size(); i < runs.size(); ++i)
        AddProbe(rates, runs[i]);
    std::sort(gathers.begin(), gathers.end());
    // The middle factor of all seeds, used for every one of them. With an even number it is the
    // upper of the middle two: 1.2 and 1.4 give 1.4.
    const double gather = gathers.empty() ? 1 : gathers[gathers.size() / 2];

    Presence presence;
    presence.offlineVideo = !o.noOfflineVideo;
    std::printf("Playing the later days...\n\n");
    std::fflush(stdout);
    // Has to wait until every sitting and probe is in the table, because each seed's later days
    // earn the pooled rates and not just those of its own sitting.
    for (SeedCurve& c : curves) {
        LaterDaysPlan plan;
        // The model goes on from the save that this seed's sitting left in its data folder, so the
        // folder must still be there.
        plan.save = c.sitting->dataDir / "scrapline.db";
        plan.firstSittingSeconds = o.hours * 3600;
        plan.days = o.days;
        plan.gatherFactor = gather;
        plan.partLevelsInAll = tables.partLevels();
        plan.presence = presence;
        c.later = PlayLaterDays(plan, rates);
        if (!c.later.problem.empty()) {
            std::fprintf(stderr, "balance_report: seed %llu: %s\n",
                         static_cast<unsigned long long>(c.seed), c.later.problem.c_str());
            ++failed;
        }
        // Both clocks start from the measured times, as play and calendar run together in the
        // first sitting. The loop below fills in kinds still at -1 from the model, so a measured
        // time is not replaced by a modelled one.
        c.kindPlay = c.day.kindSeconds;
        c.kindCalendar = c.day.kindSeconds;
        for (std::size_t k = 0; k < c.kindPlay.size() && k < c.later.kindPlay.size(); ++k)
            if (c.kindPlay[k] < 0 && c.later.kindPlay[k] >= 0) {
                c.kindPlay[k] = c.later.kindPlay[k];
                c.kindCalendar[k] = c.later.kindCalendar[k];
            }
    }

    PrintAssumptions(o, presence, gather, CountOffersTaken(events, tables.eventValues));

    // The table: designed and measured time to each kind, and the player's state there.
    std::printf("%-5s  %-16s  %-30s  %9s  %13s  %5s  %8s\n", "kind", "designed",
                "measured (median)", "vs design", "line income/s", "level", "diamonds");
    std::vector<double> medianCalendar(kindCount, -1), medianPlay(kindCount, -1);
    double worstShare = 0;
    int worstKind = 0;
    bool allAgree = true;
    for (int k = 0; k < kindCount; ++k) {
        std::vector<double> play, calendar;
        for (const SeedCurve& c : curves) {
            play.push_back(c.kindPlay[k]);
            calendar.push_back(c.kindCalendar[k]);
        }
        medianPlay[k] = Median(play);
        medianCalendar[k] = Median(calendar);
        // Designed kinds are numbered from 1, hence k + 1. Null means the design has no time for
        // this kind, and a time of zero or less is shown as the tutorial; neither gets a
        // comparison.
        const DesignedKind* d = DesignedTime(k + 1);
        std::string designed = !d                ? "-"
                               : d->seconds <= 0 ? "tutorial"
                               : d->calendar     ? CalendarTime(d->seconds)
                                                 : PlayTime(d->seconds);
        // Reached within the first sitting by the median seed: measured, not modelled.
        std::vector<double> sitting;
        for (const SeedCurve& c : curves)
            sitting.push_back(c.day.kindSeconds[k]);
        const bool inSitting = Median(sitting) >= 0;
        std::string measured = medianPlay[k] < 0 ? "not within the days"
                               : inSitting       ? PlayTime(medianPlay[k])
                                                 : CalendarTime(medianCalendar[k]) + " (play " +
                                                 PlayTime(medianPlay[k]) + ")";
        std::string versus = "-";
        if (d && medianPlay[k] >= 0 && d->seconds > 0) {
            // Compared on the clock the design uses for this kind, calendar or play. A design of
            // 3,600 s and a median of 4,500 s give 0.25, printed as +25 %.
            const double share = (d->calendar ? medianCalendar[k] : medianPlay[k]) / d->seconds - 1;
            char text[16];
            std::snprintf(text, sizeof text, "%+.0f %%", share * 100);
            versus = text;
            if (inSitting) {
                // Just the kinds the median seed reached in its first sitting count towards the
                // verdict; for modelled ones the difference is printed and nothing more. The worst
                // share keeps its sign, so the check can show whether it was early or late.
                if (std::fabs(share) > kAgreement) allAgree = false;
                if (std::fabs(share) > std::fabs(worstShare)) worstShare = share, worstKind = k + 1;
            }
        }
        // Income, level and diamonds at the kind: the median seed's look.
        std::vector<std::pair<double, const SeedCurve*>> at;
        // Seeds that did not reach the kind are left out here, unlike in Median. With one of three
        // seeds there, the time reads as not within the days while this seed's income and level
        // are still shown.
        for (const SeedCurve& c : curves)
            if (c.kindPlay[k] >= 0) at.push_back({c.kindPlay[k], &c});
        std::sort(at.begin(), at.end());
        double income = 0, diamonds = 0;
        int level = 0;
        if (!at.empty()) {
            const SeedCurve& c = *at[at.size() / 2].second;
            const double t = at[at.size() / 2].first;
            // The look must come from where the time came from: the samples if the sitting reached
            // the kind, otherwise the model, because the samples end with the sitting.
            if (c.day.kindSeconds[k] >= 0) {
                income = IncomeFrom(c.sitting->samples, t);
                if (const StateSample* s = SampleAt(c.sitting->samples, t))
                    level = s->level, diamonds = s->diamonds;
            } else {
                const ModelLook& look = c.later.kindLooks[k];
                income = look.income, level = look.level, diamonds = look.diamonds;
            }
        }
        std::printf("Car%-2d  %-16s  %-30s  %9s  %13s  %5s  %8.0f\n", k + 1, designed.c_str(),
                    measured.c_str(), versus.c_str(), at.empty() ? "-" : Cash(income).c_str(),
                    at.empty() ? "-" : std::to_string(level).c_str(), diamonds);
    }
    std::printf("(first sitting: time of play; later: day and hours since the first start)\n\n");

    std::printf("What the line pays a second per unit of owned worth (measured):\n");
    std::printf("%5s  %22s  %16s\n", "kinds", "first sittings (parts)", "parts at their top");
    for (const RateTable::Row& r : rates.Rows()) {
        // The dash stays when a mix has no measured time, and the same goes for the column of top
        // parts.
        char sitting[40] = "-";
        if (r.sittingSeconds > 0)
            std::snprintf(sitting, sizeof sitting, "%.2f (%2.0f %%, %s)", r.sittingPerWorth,
                          r.sittingShare * 100, PlayTime(r.sittingSeconds).c_str());
        char top[16] = "-";
        if (r.topPerWorth > 0) std::snprintf(top, sizeof top, "%.2f", r.topPerWorth);
        std::printf("%5d  %22s  %16s\n", r.kinds, sitting, top);
    }
    std::printf(
        "(time in the mix over all seeds; a vehicle pays nine pieces, and the line drops\n"
        " one of each owned kind per wave)\n\n");

    std::printf("Checks of the design:\n");
    for (const CurveBound& b : CurveBounds()) {
        // The kind of a bound is numbered from 1, the medians from 0. An unreached kind is -1,
        // which would pass as very early without the t >= 0 test below.
        const double t = b.calendar ? medianCalendar[b.kind - 1] : medianPlay[b.kind - 1];
        // A calendar bound ends before the return that opens the next day.
        const bool ok = t >= 0 && (b.calendar ? t < b.seconds : t <= b.seconds);
        std::printf("  %-40s %-26s %s\n", b.text.c_str(),
                    (b.calendar ? CalendarTime(t) : PlayTime(t)).c_str(), ok ? "yes" : "NO");
    }
    // The longest wait of any seed, not a median, so one seed is enough to fail the check. On a
    // tie the earlier seed in the list is named.
    double quiet = 0, quietFrom = 0;
    std::uint64_t quietSeed = 0;
    for (const SeedCurve& c : curves)
        if (c.day.longestQuiet > quiet)
            quiet = c.day.longestQuiet, quietFrom = c.day.longestQuietFrom, quietSeed = c.seed;
    std::printf("  %-40s %-26s %s\n", "never 20 minutes without a purchase",
                ("longest " + PlayTime(quiet) + " (seed " + std::to_string(quietSeed) + ", at " +
                 PlayTime(quietFrom) + ")")
                    .c_str(),
                quiet <= kLongestQuietSeconds ? "yes" : "NO");
    // The percentage is rounded for printing, while the verdict was reached on the exact share, so
    // a value just over the limit can print as the limit itself beside NO.
    std::printf("  %-40s %-26s %s\n", "measured within 25 % of the design",
                ("worst Car" + std::to_string(worstKind) + " " +
                 std::to_string(static_cast<int>(std::lround(worstShare * 100))) + " %")
                    .c_str(),
                allAgree ? "yes" : "NO");
    std::printf("  (the first sitting's kinds; 20 minutes and 25 %% within its %.1f h)\n\n",
                o.hours);

    // The picture.
    std::vector<PlotSeries> series;
    PlotSeries designed;
    designed.axis = PlotSeries::Axis::Kinds;
    designed.r = designed.g = designed.b = 0.55;
    designed.dots = designed.steps = true;
    designed.width = 1.2;
    designed.label = "designed curve (kinds)";
    for (const DesignedKind& d : DesignedCurve())
        designed.points.push_back({d.seconds, double(d.kind)});
    series.push_back(designed);
    bool firstSeed = true;
    // Four lines per seed, two from the measured samples and two from the model's looks, kept
    // apart so that measured and modelled stretches can be styled differently.
    for (const SeedCurve& c : curves) {
        PlotSeries income, kinds, laterIncome, laterKinds;
        income.r = 0.1, income.g = 0.35, income.b = 0.75, income.alpha = 0.75;
        kinds.axis = laterKinds.axis = PlotSeries::Axis::Kinds;
        kinds.r = 0.85, kinds.g = 0.45, kinds.b = 0.0, kinds.steps = laterKinds.steps = true;
        kinds.width = 2;
        // The model's sittings are short on the log scale: solid, lighter, thicker.
        laterIncome = income;
        // The copy above passes on axis and alpha. It is made before the label and the points are
        // set, so neither carries over into the later series.
        laterIncome.r = 0.35, laterIncome.g = 0.6, laterIncome.b = 0.95;
        laterIncome.width = 3;
        laterKinds.r = kinds.r, laterKinds.g = kinds.g, laterKinds.b = kinds.b;
        laterKinds.dashed = true;
        laterKinds.width = 2;
        // Labels go to the first seed's lines alone; the other seeds use the same colours and
        // would repeat the same text.
        if (firstSeed) {
            income.label = "line income per second, measured (each seed)";
            kinds.label = "kinds owned, measured (each seed)";
            laterIncome.label = "line income in the later sittings, from measured rates";
            laterKinds.label = "kinds owned, later days";
        }
        firstSeed = false;
        const auto& s = c.sitting->samples;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // In the first hour every sixth sample gets a point, one a minute at 10 s spacing;
            // after that each sample does. The income is that of the five minutes before the
            // point, so 3,900 s shows 3,600 to 3,900. Earlier than 300 s the window starts at 0
            // instead.
            if (i % 6 == 5 || s[i].seconds > 3600)
                income.points.push_back(
                    {s[i].seconds, IncomeFrom(s, std::max(0.0, s[i].seconds - 300))});
            kinds.points.push_back({s[i].seconds, double(s[i].kinds())});
        }
        // The calendar time of the previous look. The -1 keeps the first look from being taken as
        // the end of an absence.
        double lastLook = -1;
        for (const ModelLook& l : c.later.looks) {
            // No line income while the player is away.
            if (lastLook >= 0 && l.calendar - lastLook > 3600)
                laterIncome.points.push_back({lastLook, std::nan("")});
            lastLook = l.calendar;
            laterIncome.points.push_back({l.calendar, l.income});
            // Gets no break during an absence, unlike the income, because the kinds stay owned
            // while the player is away.
            laterKinds.points.push_back({l.calendar, double(l.kinds)});
        }
        series.push_back(income);
        series.push_back(kinds);
        series.push_back(laterIncome);
        series.push_back(laterKinds);
    }
    std::vector<PlotMark> marks = {{o.hours * 3600, "end of the first sitting"},
                                   {3 * 86400.0, "3 days"},
                                   {14 * 86400.0, "2 weeks"}};
    if (WriteCurvePlot(o.plot, "Time to each vehicle kind: measured in real play and designed",
                       series, marks, &error))
        std::printf("Plot: %s\n", o.plot.c_str());
    else {
        std::fprintf(stderr, "balance_report: %s\n", error.c_str());
        // The tables have been printed by now, so a plot that cannot be written costs the picture
        // and the exit code but not the report.
        ++failed;
    }
    return failed ? 1 : 0;
}
