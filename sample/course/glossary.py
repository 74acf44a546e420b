"""A glossary of the numbers from 1 to 1,000: a long list, and a page for each of its rows."""

ENGLISH = ("one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
           "fifteen sixteen seventeen eighteen nineteen").split()
ENGLISH_TENS = "twenty thirty forty fifty sixty seventy eighty ninety".split()
PORTUGUESE = ("um dois três quatro cinco seis sete oito nove dez onze doze treze catorze quinze "
              "dezesseis dezessete dezoito dezenove").split()
PORTUGUESE_TENS = "vinte trinta quarenta cinquenta sessenta setenta oitenta noventa".split()
PORTUGUESE_HUNDREDS = ("cento duzentos trezentos quatrocentos quinhentos seiscentos setecentos "
                       "oitocentos novecentos").split()
ROMAN = {1000: "M", 900: "CM", 500: "D", 400: "CD", 100: "C", 90: "XC", 50: "L", 40: "XL", 10: "X",
         9: "IX", 5: "V", 4: "IV", 1: "I"}


def english(n):
    if n == 1000:
        return "one thousand"
    if n >= 100:
        return f"{english(n // 100)} hundred" + (f" and {english(n % 100)}" if n % 100 else "")
    if n >= 20:
        return ENGLISH_TENS[n // 10 - 2] + (f"-{english(n % 10)}" if n % 10 else "")
    return ENGLISH[n - 1]


def portuguese(n):
    if n in (100, 1000):
        return "cem" if n == 100 else "mil"
    if n < 20:
        return PORTUGUESE[n - 1]
    first, rest = ((PORTUGUESE_HUNDREDS[n // 100 - 1], n % 100) if n > 100
                   else (PORTUGUESE_TENS[n // 10 - 2], n % 10))
    return first + (f" e {portuguese(rest)}" if rest else "")


def roman(n):
    value = next((value for value in ROMAN if value <= n), 0)
    return ROMAN[value] + roman(n - value) if value else ""


def factors(n):
    least = next((d for d in range(2, n + 1) if n % d == 0), 0)
    return [least, *factors(n // least)] if least else []


def entry(n):
    primes = factors(n)
    return {
        "parent": "glossary", "template": "glossary_entry", "optional": True,
        "title": f"{english(n).capitalize()} | {portuguese(n).capitalize()}",
        "summary": (" × ".join(map(str, primes)) if len(primes) > 1 else
                    "A prime number | Um número primo" if primes else
                    "Neither prime nor composite | Nem primo nem composto"),
        "number": n, "roman": roman(n), "binary": f"{n:b}",
    }


def pages():
    numbers = range(1, 1001)
    glossary = {
        "parent": "home", "template": "glossary", "optional": True, "order": 200,
        "node": {"downloadPoint": True}, "icon": "menu_book",
        "title": "Number glossary | Glossário de números",
        "summary": "From one to a thousand. | De um a mil.",
        "rows": [{"page": f"number_{n}", "number": n} for n in numbers],
    }
    return {"glossary": glossary} | {f"number_{n}": entry(n) for n in numbers}
