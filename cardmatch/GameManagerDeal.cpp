/*
 * Builds a level's grid and gives its cards their pictures. ReadyGame starts a new game at level 1
 * and shows the cards after a pause, while dealLevel deals the current level and shows them at
 * once. Both set the tile sizes, resize cards, then call InitGrid to create the copies and
 * ReadyGrid to assign pictures. That order matters, because InitGrid fills the entries of cards
 * and ReadyGrid walks them.
 */
#include "cardmatch/Deck.hpp"
#include "cardmatch/GameManager.hpp"
#include "cardmatch/ListExtensions.hpp"
#include "cardmatch/NumberFormat.hpp"
#include "cardmatch/SceneObjects.hpp"
#include "engine/Engine.hpp"

#include <algorithm>
#include <numeric>

namespace PairFlip {

using engine::GameObject;
using namespace objects;

// The deal: the grid of a level laid out, its cards given their pictures, shown and hidden.

void GameManager::InitGame() {
    // A Canvas without Panel/Grid does not end the search, so a later root of the same name can
    // still supply it. If none does, grid keeps its former value.
    for (std::size_t i = 0; i < engine().rootCount(); ++i) {
        GameObject& root = engine().root(i);
        if (root.name() == "Canvas") {
            if (GameObject* found = root.findChild("Panel/Grid")) {
                grid = *found;
                return;
            }
        }
    }
    engine().log().warning("GameManager: no Canvas/Panel/Grid to deal the cards into");
}

void GameManager::ReadyGame() {
    isGameOver = false;
    level = 1;
    setText(marcadorNivelJuego, NumberFormat::twoDigits(level));
    SetScore(0, false);
    // The previous game's pending pair resolution was dropped with its other delayed actions.
    isInput = true;
    const auto& size = tileTable[static_cast<std::size_t>(level - 1)];
    tileSizeX = size[0];
    tileSizeY = size[1];
    tileTotal = tileSizeX * tileSizeY;
    // Sized before InitGrid, which stores a card only where an entry exists. Assigning nulls also
    // drops the references to the previous deal.
    cards.assign(static_cast<std::size_t>(tileTotal), nullptr);
    InitGrid();
    ReadyGrid();
    ClearCards();
    after(1.5, [this] {
        play(sonidoNivelEmpieza);
        ShowCards();
    });
}

void GameManager::InitGrid() {
    if (!grid) {
        engine().log().warning("GameManager: no grid to lay the cards out in");
        return;
    }
    // Walking by index relies on destroy leaving the child list as it is during the loop; removal
    // on the spot would make the walk skip siblings.
    for (std::size_t i = 0; i < grid->childCount(); ++i) {
        GameObject& old = grid->child(i);
        // Hidden now, so the old grid is not drawn under the new one until it is gone.
        old.setActive(false);
        engine().destroy(old);
    }
    // Tested after the old cards are removed, so a missing template leaves an empty grid. The size
    // test also keeps the division below away from zero.
    if (!cardPrefab || tileSizeX < 1 || tileSizeY < 1) {
        engine().log().warning("GameManager: no card template or an empty grid size");
        return;
    }
    // The columns together always span twice tileWidth: 4 columns give scale 0.5 and a spacing of
    // 155, and 4 times 155 is 620.
    const float scale = 2.0f / static_cast<float>(tileSizeX);
    width = scale * static_cast<float>(tileWidth);
    // Centres the grid on its parent's origin: with 4 columns the middle is 1.5, so the columns
    // sit at -232.5, -77.5, 77.5 and 232.5.
    const float middleX = static_cast<float>(tileSizeX - 1) * 0.5f;
    const float middleY = static_cast<float>(tileSizeY - 1) * 0.5f;
    for (int i = 0; i < tileSizeX; ++i) {
        for (int j = 0; j < tileSizeY; ++j) {
            GameObject& copy = engine().instantiate(*cardPrefab, grid.get());
            copy.transform().localScale = {scale, scale, 1};
            copy.transform().localPosition = {(static_cast<float>(i) - middleX) * width,
                                              (static_cast<float>(j) - middleY) * width, 0};
            copy.setActive(true);
            Card* card = copy.getComponent<Card>();
            // Cells are numbered column by column: in a 4 by 3 grid, column 2 and row 1 give 2 * 3
            // + 1 = 7.
            const std::size_t index =
                static_cast<std::size_t>(i) * static_cast<std::size_t>(tileSizeY) +
                static_cast<std::size_t>(j);
            if (card && index < cards.size()) {
                cards[index] = card;
                card->gameManager = this;
            }
        }
    }
}

void GameManager::ReadyGrid() {
    // A level below 1 uses the first row, and one past the table gets no pairs.
    const std::size_t row = static_cast<std::size_t>(std::max(level - 1, 0));
    const int pairs = row < pairTable.size() ? pairTable[row] : 0;
    counter = pairs;
    std::vector<int> types(static_cast<std::size_t>(std::max(cardTypeTotal, 0)));
    std::iota(types.begin(), types.end(), 0);
    ListExtensions::Shuffle(types, currentMillisecond());
    std::vector<int> deck = Deck::compose(types, pairs, tileTotal);
    // A -1 in the deck marks a cell that got no picture.
    if (std::find(deck.begin(), deck.end(), -1) != deck.end()) {
        engine().log().warning("GameManager: " + std::to_string(cardTypeTotal) +
                               " pictures are too few for " + std::to_string(tileTotal) +
                               " cards; some stay blank");
    }
    // Shuffled a second time, so that positions on the grid do not follow the order in which the
    // deck was composed.
    ListExtensions::Shuffle(deck, currentMillisecond());
    for (std::size_t k = 0; k < cards.size() && k < deck.size(); ++k) {
        if (cards[k]) {
            cards[k]->SetCard(static_cast<int>(k), deck[k]);
        }
    }
}

void GameManager::ClearCards() {
    choiceCard = nullptr;
    for (const auto& card : cards) {
        if (card) {
            card->HideFg();
        }
    }
}

void GameManager::ShowCards() {
    choiceCard = nullptr;
    for (const auto& card : cards) {
        if (card) {
            card->FlipOnCard();
        }
    }
}

void GameManager::HideCards() {
    choiceCard = nullptr;
    for (const auto& card : cards) {
        // Cards whose fg is already disabled are left alone rather than flipped off again.
        if (card && card->fg && card->fg->enabled()) {
            card->FlipOffCard();
        }
    }
}

void GameManager::dealLevel() {
    // Level 0 wraps to a huge row here, which does no harm because the test below returns before
    // row is used as an index.
    const std::size_t row = static_cast<std::size_t>(level - 1);
    if (level < 1 || row >= tileTable.size()) {
        return;
    }
    tileSizeX = tileTable[row][0];
    tileSizeY = tileTable[row][1];
    tileTotal = tileSizeX * tileSizeY;
    cards.assign(static_cast<std::size_t>(tileTotal), nullptr);
    InitGrid();
    ReadyGrid();
    play(sonidoNivelEmpieza);
    ShowCards();
}

} // namespace PairFlip
