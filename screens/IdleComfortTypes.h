// Registers the batch switch, the statistics, save and backups panels and the key list under
// their template names.
#pragma once

void RegisterIdleComfortTypes();
