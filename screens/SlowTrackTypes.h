// Registers the truck, achievements, settings, rating and agreement panels and their parts
// under their template names.
#pragma once

void RegisterSlowTrackTypes();
