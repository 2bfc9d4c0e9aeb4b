// What a soak run looks at once a period: how far the line has split and its flow state, the
// pools (objects made, in use, idle), the vehicles really in the physics world, the scheduler's
// pending units and the process's resident memory.
#pragma once

#include <cstddef>
#include <string>

struct SoakSample {
    double gameHours = 0;
    double wallSeconds = 0;
    int kinds = 0;
    int partLevels = 0;
    std::size_t poolMade = 0;           // objects the pools have made in all
    std::size_t poolInUse = 0;          // vehicles and pieces handed out (all three sizes)
    std::size_t poolIdle = 0;           // vehicles and pieces parked in the queues
    std::size_t effectsInUse = 0;       // crush effects handed out
    std::size_t effectsIdle = 0;        // crush effects parked
    std::size_t pooledVehicles = 0;     // vehicle and piece objects under the pool
    std::size_t simulatedVehicles = 0;  // of those, the ones taking part in physics
    int movingBodies = 0;               // enabled bodies in the world that are not static
    std::size_t schedulerUnits = 0;
    std::string mostPendingKey;  // the key standing most often among them, and how often
    std::size_t mostPendingCount = 0;
    double residentMegabytes = 0;
    std::string cash;
    std::string crushed;  // vehicles split so far: it must keep rising
    int flowState = 0;    // 0 flowing, 1 jammed at the press, 2 at the crusher
    float timeScale = 1;

    // Every object the pools made is either in use or idle, and exactly the vehicles in use
    // take part in physics.
    bool PoolsConsistent() const;
};

SoakSample TakeSoakSample(double gameHours, double wallSeconds);

// Resident memory of this process from /proc/self/statm; 0 where that cannot be read.
double ResidentMegabytes();
