/*
 * Holds delayed and repeating calls for behaviours and runs those that are due by engine time.
 * Cancelling only marks an entry; Run erases marked entries after its loop, so its indexes stay
 * valid while calls add or cancel others.
 */
#include "engine/core/InvokeScheduler.h"

#include "engine/core/Time.h"

namespace engine {

bool InvokeScheduler::Matches(const Entry& entry, const MonoBehaviour& host, const std::string* name) {
    // A null name matches each live entry of the host.
    return !entry.cancelled && entry.host == &host && (!name || entry.name == *name);
}

void InvokeScheduler::Add(MonoBehaviour& host, const std::string& name, double delay, double period,
                          std::function<void()> call) {
    entries_.push_back({&host, name, Time::timeAsDouble() + delay, period, std::move(call), false});
}

void InvokeScheduler::Cancel(const MonoBehaviour& host, const std::string* name) {
    for (Entry& entry : entries_) {
        if (Matches(entry, host, name)) entry.cancelled = true;
    }
}

bool InvokeScheduler::Has(const MonoBehaviour& host, const std::string* name) const {
    for (const Entry& entry : entries_) {
        if (Matches(entry, host, name)) return true;
    }
    return false;
}

void InvokeScheduler::Run() {
    const double now = Time::timeAsDouble();
    // Entries added during a call lie past this count and wait for the next Run, even with zero
    // delay.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].cancelled || !Time::Reached(now, entries_[i].due)) continue;
        if (entries_[i].period > 0.0) {
            // Advances from the old due time, so lateness does not add up. Due 1.0 with period
            // 0.5, run at 1.7, becomes 1.5 and fires again in the next Run, as an entry fires at
            // most once per Run.
            entries_[i].due += entries_[i].period;
        } else {
            // Marked before the call, so Has no longer counts this entry while its own call runs.
            entries_[i].cancelled = true;
        }
        auto call = entries_[i].call; // the list may grow during the call
        call();
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
}

} // namespace engine
