// Registers the lists' batch switch, the keyboard's shortcuts and the key list under their
// template names.
#pragma once

void RegisterIdleComfortTypes();
