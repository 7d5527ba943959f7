/*
 * Composes node transforms up the parent chain and samples clips into posed copies of a rig.
 * Sampled keys replace a node's rest values, so calling World on the posed copy gives that
 * moment's transforms while the source rig stays unchanged.
 */
#include "Rig.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace ModelGen
{

glm::mat4 Rig::World(int index) const
{
    glm::mat4 result(1.0f);
    for (int i = index; i >= 0; i = nodes[static_cast<std::size_t>(i)].parent)
    {
        const RigNode& node = nodes[static_cast<std::size_t>(i)];
        const glm::mat4 local =
            glm::scale(glm::translate(glm::mat4(1.0f), node.translation) * glm::mat4_cast(node.rotation), node.scale);
        // Parents multiply from the left, so a point passes through the node's own transform first
        // and the root's last.
        result = local * result;
    }
    return result;
}

Rig Rig::Posed(const std::string& clipName, float time) const
{
    Rig posed = *this;
    for (const Clip& clip : clips)
    {
        if (clip.name != clipName)
            continue;
        for (const Track& track : clip.tracks)
        {
            const std::size_t width = track.path == "rotation" ? 4 : 3;
            std::size_t key = 0;
            while (key + 1 < track.times.size() && track.times[key + 1] <= time)
                ++key;
            // On the last key, next equals key, so span and blend are 0 and the final value holds;
            // before the first key the clamp does the same.
            const std::size_t next = std::min(key + 1, track.times.size() - 1);
            const float span = track.times[next] - track.times[key];
            const float blend = span > 0.0f ? std::clamp((time - track.times[key]) / span, 0.0f, 1.0f) : 0.0f;
            float value[4] = {0, 0, 0, 1};
            for (std::size_t k = 0; k < width; ++k)
                value[k] = glm::mix(track.values[key * width + k], track.values[next * width + k], blend);
            RigNode& node = posed.nodes[static_cast<std::size_t>(track.node)];
            // Keys store w last but glm::quat takes it first; blending by component shortens the
            // quaternion, hence the normalize.
            if (track.path == "rotation")
                node.rotation = glm::normalize(glm::quat(value[3], value[0], value[1], value[2]));
            else if (track.path == "translation")
                node.translation = {value[0], value[1], value[2]};
            else
                node.scale = {value[0], value[1], value[2]};
        }
    }
    return posed;
}

} // namespace ModelGen
