#include "kalender/importabgleich.h"

#include <map>
#include <string>
#include <tuple>

namespace horalo {

namespace {

using termin = std::tuple<std::string, std::int32_t, std::int32_t, std::string, std::string>;

termin termin_von(const plantype& e)
{
    return {e.Tag, e.Beginn, e.Dauer, e.Vorlesung, e.Hoersaal};
}

}  // namespace

std::vector<bool> schon_im_plan(const std::vector<plantype>& neu, const plantabelle& t)
{
    std::map<termin, int> offen;
    for (int i = 0; i < t.anzahl; ++i)
        ++offen[termin_von(t.plan[static_cast<std::size_t>(i)])];
    std::vector<bool> da;
    da.reserve(neu.size());
    for (const plantype& e : neu) {
        const auto it = offen.find(termin_von(e));
        const bool gefunden = it != offen.end() && it->second > 0;
        if (gefunden)
            --it->second;
        da.push_back(gefunden);
    }
    return da;
}

}  // namespace horalo
