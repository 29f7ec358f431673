"""The translation dictionary MultiLanguage.plist, from the table of Hindi texts in assets/text/hindi.tsv.

Each English text maps to an array of its versions by language id: index 0 the English itself, index 1
the Hindi. The table is checked first (check_translations.py): a broken line stops the build.
"""

import plistlib

import asset_script
import check_translations

TABLE = "assets/text/hindi.tsv"


def dictionary():
    entries = {english: [english, hindi] for english, hindi in check_translations.load(TABLE)}
    return plistlib.dumps(entries, sort_keys=True)


if __name__ == "__main__":
    asset_script.main({"data/MultiLanguage.plist": dictionary}, inputs=[TABLE, "tools/assets/check_translations.py"])
