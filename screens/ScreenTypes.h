// Registers the components of the screens with the template loader.
#pragma once

void RegisterScreenTypes();
