// Made-up display names for opponents, and the other small helpers that nothing in the game calls.
#include <array>

#include "engine/actions/act.h"
#include "services/game_utils.h"
#include "services/random.h"

namespace {
// The stated size must match the list: a missing name would leave a null pointer at the end, which
// pick() cannot turn into a string, and an extra one does not compile.
constexpr std::array<const char*, 65> kFullNames = {
    "Aarav Sharma",  "Maya Patel",    "Liam Walker",   "Sofia Rossi",  "Noah Becker",   "Aisha Khan",
    "Lucas Silva",   "Emma Dubois",   "Yusuf Demir",   "Hana Sato",    "Mateo Garcia",  "Olivia Brown",
    "Arjun Mehta",   "Chloe Martin",  "Ethan Clarke",  "Zara Ahmed",   "Leo Novak",     "Isla Murphy",
    "Omar Haddad",   "Mia Schmidt",   "Kabir Singh",   "Ava Johnson",  "Felix Wagner",  "Nora Lindqvist",
    "Ravi Iyer",     "Elena Popescu", "Samuel Okafor", "Lina Haddad",  "Diego Alvarez", "Priya Nair",
    "Hugo Laurent",  "Amara Eze",     "Jonas Berg",    "Layla Hassan", "Ivan Petrov",   "Grace Kim",
    "Tomás Costa",   "Anika Das",     "Oscar Nilsson", "Leila Farah",  "Vikram Rao",    "Julia Nowak",
    "Ali Yilmaz",    "Chen Wei",      "Rosa Moreno",   "Daniel Cohen", "Ishaan Gupta",  "Sara Lopes",
    "Max Fischer",   "Yara Saleh",    "Rohan Joshi",   "Lucy Evans",   "Emil Horvat",   "Nadia Karim",
    "Marco Bianchi", "Tara Reddy",    "Kofi Mensah",   "Alice Moreau", "Hiro Tanaka",   "Meera Pillai",
    "Adam Kowalski", "Ines Ferreira", "Sami Aziz",     "Freya Olsen",  "Dev Malhotra",
};

constexpr std::array<const char*, 67> kFirstNamesA = {
    "Aarav",  "Maya",   "Liam",  "Sofia", "Noah",  "Aisha",  "Lucas",  "Emma",  "Yusuf", "Hana",
    "Mateo",  "Olivia", "Arjun", "Chloe", "Ethan", "Zara",   "Leo",    "Isla",  "Omar",  "Mia",
    "Kabir",  "Ava",    "Felix", "Nora",  "Ravi",  "Elena",  "Samuel", "Lina",  "Diego", "Priya",
    "Hugo",   "Amara",  "Jonas", "Layla", "Ivan",  "Grace",  "Tomas",  "Anika", "Oscar", "Leila",
    "Vikram", "Julia",  "Ali",   "Wei",   "Rosa",  "Daniel", "Ishaan", "Sara",  "Max",   "Yara",
    "Rohan",  "Lucy",   "Emil",  "Nadia", "Marco", "Tara",   "Kofi",   "Alice", "Hiro",  "Meera",
    "Adam",   "Ines",   "Sami",  "Freya", "Dev",   "Kiran",  "Ola",
};

// Shares no name with kFirstNamesA, so a guest name comes from exactly one of the two lists.
constexpr std::array<const char*, 70> kFirstNamesB = {
    "Aditya", "Bella",  "Carlos", "Dina",   "Eli",    "Fatima", "Gabriel", "Hira",  "Ibrahim", "Jade",
    "Karan",  "Lara",   "Milan",  "Nia",    "Otto",   "Pooja",  "Quinn",   "Rahul", "Selin",   "Theo",
    "Uma",    "Victor", "Wren",   "Xavi",   "Yasmin", "Zain",   "Anya",    "Bruno", "Cleo",    "Dario",
    "Esha",   "Finn",   "Gita",   "Hamza",  "Iris",   "Jai",    "Kaya",    "Luca",  "Mira",    "Nikhil",
    "Orla",   "Pablo",  "Rania",  "Sanjay", "Tess",   "Umar",   "Vera",    "Willa", "Yash",    "Zoe",
    "Arnav",  "Bea",    "Cyrus",  "Diya",   "Enzo",   "Farah",  "Gus",     "Heidi", "Imran",   "Juno",
    "Kavya",  "Lev",    "Maria",  "Neel",   "Olga",   "Pia",    "Reza",    "Suri",  "Tobi",    "Vivaan",
};

template <size_t N>
std::string pick(const std::array<const char*, N>& names) {
    // The draw is never negative, so the cast keeps its value and the remainder is a valid index:
    // a draw of 200 from 65 names gives 200 % 65 = 5, "Aisha Khan". Nothing remembers earlier
    // picks, so names can repeat.
    return names[static_cast<size_t>(drawRandom()) % N];
}

// Eight one-second tints to random colours, for ever; each channel between `low` and `low` + 99.
std::unique_ptr<engine::Action> endlessTints(GameUtils& game, int low) {
    std::vector<engine::TimedActionPtr> steps;
    for (int i = 0; i < 8; ++i) {
        // `low` must lie in 0 to 156 for the sum to fit a byte: 155 reaches 254 at most, while 157
        // could reach 256, which wraps to 0. Each call draws anew, so the three channels differ
        // independently.
        const auto channel = [&] { return static_cast<uint8_t>(game.getRand(low, low + 99)); };
        steps.push_back(engine::act::tintTo(1.0, {channel(), channel(), channel()}));
    }
    // The colours are drawn while the action is built, not while it runs: the same eight tints
    // come round every eight seconds. A new action is needed for new colours.
    return engine::act::repeatForever(engine::act::sequence(std::move(steps)));
}
}  // namespace

std::string GameUtils::getFBopponentName() {
    return pick(kFullNames);
}

std::string GameUtils::getGuestOpponentName() {
    // The first draw chooses the list, and only the chosen list is then drawn from.
    return getRand(0, 1) == 0 ? pick(kFirstNamesA) : pick(kFirstNamesB);
}

std::unique_ptr<engine::Action> GameUtils::fontAction() {
    // Channels from 155 to 254, which keeps the tints light.
    return endlessTints(*this, 155);
}
std::unique_ptr<engine::Action> GameUtils::ImgAction() {
    // Channels from 100 to 199, so darker than those of fontAction() and never near white.
    return endlessTints(*this, 100);
}

// Reads neither argument and changes no state.
void GameUtils::afterCapture(bool, const std::string&) {}
