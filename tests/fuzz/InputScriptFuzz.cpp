// Fuzzes the input-script reader: any text is read without a crash, and a script it accepts holds only
// finite times, in order, and finite positions.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/InputScript.h"
#include "util/Assert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Tavrilo::Host::InputScriptResult result = Tavrilo::Host::ParseInputScript(text, "fuzz.json");
    MORVALT_ASSERT(result.ok() || result.script.events.empty(), "a refused script kept events");
    float previous = 0.0f;
    for (const Tavrilo::Host::PointerEvent& event : result.script.events) {
        MORVALT_ASSERT(std::isfinite(event.t) && event.t >= previous,
                       "event times not finite or out of order");
        MORVALT_ASSERT(std::isfinite(event.position.x) && std::isfinite(event.position.y),
                       "a position not finite");
        previous = event.t;
    }
    return 0;
}
