// Choices of the text input (radio groups, drop-down lists) bound to an int field of the
// model that holds the item index.
#pragma once

// Shows the item of that index; a value that has no item shows none, so that an earlier
// project's choice never stays on screen.
template <class Choice>
void show_choice(Choice& choice, int index) {
    choice.set_item_index(index >= 0 && index < choice.item_count() ? index : -1);
}

// Stores the chosen index; with no item chosen the model keeps its value.
template <class Choice>
void store_choice(const Choice& choice, int& field) {
    if (choice.item_index() >= 0) field = choice.item_index();
}
