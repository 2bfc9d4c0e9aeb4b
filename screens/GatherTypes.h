// Registers the gather panel and the money flights under their template names.
#pragma once

void RegisterGatherTypes();
