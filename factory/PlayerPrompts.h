// When the agreement and the rating prompt appear.
//
// The agreement (privacy policy and terms of service) comes before the first play in a data
// folder: at the first start, over the main screen, and the tutorial waits until it is
// accepted. Accepting is stored at once under "AgreementAccepted" in that folder, so it is
// asked once per folder; declining leads to its second page, which offers to accept after all
// or to quit. Runs that play without a person (the test harness, `--script` without
// `--ask-agreement`) take it as accepted for that run only and store nothing; `--autoplay`
// accepts it through the pointer as a player would.
//
// The rating prompt comes after real progress: once the player owns three vehicle kinds and
// the game has run two minutes, at a quiet moment (the main screen alone: no panel, no open
// list, no tutorial, no video). A rating or a suggestion ends the prompts for good; each
// "not now" moves the next prompt to six, then nine kinds; after three there are no more.
#pragma once

namespace PlayerPrompts {

constexpr const char* kAgreementKey = "AgreementAccepted";
// The kinds owned before each prompt, and the run time it waits for.
constexpr int kRatingKinds[] = {3, 6, 9};
constexpr int kRatingAfterSeconds = 120;
constexpr float kRatingCheckSeconds = 5.0f;

// Opens the agreement if it is due and starts watching for the moment of the rating prompt
// (the game controller's start).
void Begin();
// The agreement is neither accepted in this folder nor waived for this run.
bool AgreementDue();
// The agreement panel is up.
bool AgreementShowing();
// Stores the acceptance and commits it.
void AcceptAgreement();
// This run plays without asking (nothing stored); false asks again.
void WaiveAgreementForThisRun(bool waive);

// Whether the game would ask for a rating now, and the check behind the prompt (scheduler key
// "mCheckOpenUIGuidedScoreState").
bool RatingDue();
void CheckOpenUIGuidedScoreState();

}  // namespace PlayerPrompts
