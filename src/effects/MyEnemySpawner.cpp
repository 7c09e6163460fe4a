/*
 * Makes copies of three template lists in turn, cycling through each list with `spawnIndex`.
 * Robots and animals are placed on spawn points; vehicles stay beside their template.
 */
#include "effects/MyEnemySpawner.h"

#include "platform/core/GameObject.h"

void MyEnemySpawner::Spawn(int totalRobots, int totalVehicles, int totalAnimals) {
    SpawnRun(Robots, true, totalRobots);
    SpawnRun(Vehicles, false, totalVehicles);
    SpawnRun(Animals, true, totalAnimals);
}

void MyEnemySpawner::SpawnRun(const std::vector<Ref<GameObject>>& templates, bool useSpawnPoints, int count) {
    const int templateCount = static_cast<int>(templates.size());
    for (int i = 0; i < count; ++i) {
        // A missing template holds the index, so the rest of this run makes nothing.
        if (spawnIndex < 0 || spawnIndex >= templateCount) continue;
        GameObject* original = templates[spawnIndex].get();
        if (!original) continue;
        // Beside its template, so the copy stands where the template puts it.
        GameObject* copy = GameObject::Instantiate(original, original->parent());
        // Advances before the point checks, so a copy without a point still moves the cycle on.
        spawnIndex = (spawnIndex + 1) % templateCount;
        if (!copy || !useSpawnPoints) continue;

        const int pointCount = static_cast<int>(spawnPoint.size());
        if (spawnPointIndex < 0 || spawnPointIndex >= pointCount) continue;
        GameObject* point = spawnPoint[spawnPointIndex].get();
        if (!point) continue;
        copy->transform.SetPosition(point->transform.position());
        Vec3 angles = point->transform.localEulerAngles;
        GameObject* parent = copy->transform.parent();
        // World angle less the parent's gives the local one: a point at 90 under a parent at 30
        // gives 60.
        angles.z = point->transform.worldRotationZ() - (parent ? parent->transform.worldRotationZ() : 0.0f);
        copy->transform.localEulerAngles = angles;
        // Carried over between runs: with three points, two robots take 0 and 1, and the first
        // animal takes 2.
        spawnPointIndex = (spawnPointIndex + 1) % pointCount;
    }
    spawnIndex = 0;
}
