#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

// Copies template objects, kind by kind, onto a rotating set of spawn points.
class MyEnemySpawner : public Behaviour {
public:
    std::vector<Ref<GameObject>> Robots;
    std::vector<Ref<GameObject>> Vehicles;
    std::vector<Ref<GameObject>> Animals;
    std::vector<Ref<GameObject>> spawnPoint;
    int spawnPointIndex = 0;
    int spawnIndex = 0;

    void Spawn(int totalRobots, int totalVehicles, int totalAnimals);

private:
    void SpawnRun(const std::vector<Ref<GameObject>>& templates, bool useSpawnPoints, int count);
};
