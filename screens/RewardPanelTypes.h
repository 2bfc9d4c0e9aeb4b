// Registers the components of the reward panels (luck, special event, level-mode question)
// with the template loader.
#pragma once

void RegisterRewardPanelTypes();
