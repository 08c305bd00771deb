#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class MonoBehaviour;

// Named delayed and repeating calls on scaled time, run once per frame after routines.
class InvokeScheduler {
public:
    // period <= 0: a single call.
    void Add(MonoBehaviour& host, const std::string& name, double delay, double period, std::function<void()> call);
    // All of the host's calls when `name` is none.
    void Cancel(const MonoBehaviour& host, const std::string* name);
    bool Has(const MonoBehaviour& host, const std::string* name) const;
    void Run();
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        const MonoBehaviour* host;
        std::string name;
        double due;
        double period;
        std::function<void()> call;
        bool cancelled;
    };
    static bool Matches(const Entry& entry, const MonoBehaviour& host, const std::string* name);

    std::vector<Entry> entries_;
};

} // namespace engine
