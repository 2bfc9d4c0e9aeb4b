// Whether the line flows, or vehicles pile up in front of the press or the crusher.
#pragma once

enum class FactoryFlowState { NormalFlow = 0, ExtrusionBlock = 1, CrushBlock = 2 };
