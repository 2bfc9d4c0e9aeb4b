/*
 * Holds the fixed table of vehicle kinds, pairing each number and name with a size, a drawing
 * function, a main colour ramp and one accent colour. The table is built on the first call and the
 * same constant vector is returned from then on, so callers may keep references into it. Numbers
 * run from 1 to 15 in order, one ahead of the vector index.
 */
#include "Vehicles.h"

namespace artgen {

const std::vector<VehicleKind>& VehicleKinds() {
    using namespace palette;
    static const std::vector<VehicleKind> kKinds{
        {1, "Scooter", 116, 78, DrawScooter, kTeal, kPaintWhite.base},
        {2, "City Car", 120, 76, DrawCityCar, kPink, kPaintWhite.base},
        {3, "Taxi", 134, 74, DrawTaxi, kTaxi, kInk},
        {4, "Pickup", 140, 74, DrawPickup, kBlue, kPaintWhite.base},
        {5, "Van", 136, 82, DrawVan, kOrange, kPaintWhite.base},
        {6, "Jeep", 136, 82, DrawJeep, kSand, kOlive.base},
        {7, "Sports Car", 146, 64, DrawSportsCar, kRed, kPaintWhite.base},
        {8, "Limousine", 160, 66, DrawLimousine, kLimo, kSteel.light},
        {9, "Ambulance", 146, 86, DrawAmbulance, kPaintWhite, kRed.base},
        {10, "Fire Truck", 160, 88, DrawFireTruck, kRed, kSteel.light},
        {11, "Bus", 160, 90, DrawBus, kViolet, kHazardYellow},
        {12, "Tractor", 140, 90, DrawTractor, kForest, kHazardYellow},
        {13, "Tank", 152, 84, DrawTank, kOlive, kSand.base},
        {14, "Monster Truck", 152, 90, DrawMonsterTruck, kGem, kOrange.base},
        {15, "Rocket Car", 160, 76, DrawRocketCar, kGold, kSteel.light},
    };
    return kKinds;
}

}  // namespace artgen
