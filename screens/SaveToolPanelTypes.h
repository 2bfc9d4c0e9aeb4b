// Registers the components of the statistics page, the save-code panel and the backups list
// with the template loader.
#pragma once

void RegisterSaveToolPanelTypes();
