#!/usr/bin/python3
"""Financial statements of the report: the figures, their totals and their cross-checks.

Amounts are held in tenths of a million dollars (integers) so that every total is exact.
Subtotals and totals are worked out here, never typed, by the same rule the content test
reads the tables with:
  - a "subtotal" is the sum of the ordinary rows above it, back to the previous section
    heading, blank row, subtotal or total (sub-headings do not interrupt);
  - a "tot" is the sum of the subtotals and of the rows not already inside a subtotal since
    the previous "tot";
  - a line whose figures are not such a sum names its formula in DERIVED.
Running it checks that the statement of financial position balances, that the cash-flow
statement reconciles to the change in cash, and that the schedules and net assets tie to the
primary statements, then rewrites the `statements` array of web/stories-data.js between its
BEGIN/END STATEMENTS markers.

Usage: /usr/bin/python3 tools/financial_statements.py
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, 'web', 'stories-data.js')

S, SUB, BLANK, ROW, SUBTOT, TOT = 'section', 'subsection', 'blank', 'row', 'subtotal', 'tot'

# Lines whose figures combine other totals: label -> list of (coefficient, label).
DERIVED = {
    'Total liabilities and net assets': [(1, 'Total liabilities'), (1, 'Total net assets')],
    'Excess of revenue over expenses from operations': [(1, 'Total revenue'), (-1, 'Total expenses')],
    'Net increase in cash and cash equivalents': [
        (1, 'Cash provided by operating activities'), (1, 'Cash provided by (used in) investing activities')],
}

N = None  # a figure worked out by the rules above

# A cash flow named by its direction: a headline or chart bar marked so says, for each year, whether
# cash was provided by the activity or used in it, and shows the amount's size beside those words.
CASH = 'cash'


def t(x):
    """Millions with one decimal -> tenths."""
    return int(round(x * 10))


STATEMENTS = [
    {
        'id': 'position', 'title': 'Statement of Financial Position',
        'subtitle': 'As at December 27, 2025',
        'rows': [
            (S, 'Assets'),
            (SUB, 'Current assets'),
            (ROW, 'Cash and cash equivalents', 8.5, 6.4),
            (ROW, 'Short-term investments', 22.0, 20.5),
            (ROW, 'Levies receivable', 11.6, 10.9),
            (ROW, 'Industrial product receivable', 4.9, 5.6),
            (ROW, 'Programme inventory', 0.8, 1.1),
            (ROW, 'Prepaid expenses', 0.5, 0.4),
            (ROW, 'Due from Flock Health Indemnity Trust', 0.3, 0.2),
            (SUBTOT, 'Total current assets', N, N),
            (BLANK,),
            (ROW, 'Long-term investments', 30.5, 27.0),
            (ROW, 'Capital assets (Note 6)', 12.4, 11.8),
            (ROW, 'Intangible assets — quota registry system (Note 7)', 2.0, 1.4),
            (TOT, 'Total assets', N, N),
            (BLANK,),
            (S, 'Liabilities'),
            (SUB, 'Current liabilities'),
            (ROW, 'Accounts payable and accrued liabilities', 4.9, 4.3),
            (ROW, 'Levies payable to the national marketing agency', 3.4, 3.2),
            (ROW, 'Payable to graders for industrial product', 6.9, 8.1),
            (ROW, 'Deferred revenue', 0.7, 0.5),
            (ROW, 'Producer levy refunds payable', 0.6, 0.4),
            (SUBTOT, 'Total current liabilities', N, N),
            (BLANK,),
            (ROW, 'Employee future benefits (Note 9)', 2.3, 2.1),
            (ROW, 'Deferred lease inducements', 0.4, 0.6),
            (TOT, 'Total liabilities', N, N),
            (BLANK,),
            (S, 'Net assets'),
            (ROW, 'Invested in capital assets', 14.4, 13.2),
            (ROW, 'Internally restricted — market stabilization reserve', 34.0, 30.0),
            (ROW, 'Internally restricted — research reserve', 3.5, 3.0),
            (ROW, 'Internally restricted — flock health contingency', 6.0, 4.5),
            (ROW, 'Unrestricted', 16.4, 15.4),
            (TOT, 'Total net assets', N, N),
            (BLANK,),
            (TOT, 'Total liabilities and net assets', N, N),
        ],
        'metrics': [
            ('Total assets', 'Total assets'),
            ('Long-term investments', 'Long-term investments'),
            ('Total net assets', 'Total net assets'),
            ('Cash and cash equivalents', 'Cash and cash equivalents'),
        ],
        'chart': [
            ('Current assets', 'Total current assets'),
            ('Investments', 'Long-term investments'),
            ('Liabilities', 'Total liabilities'),
            ('Net assets', 'Total net assets'),
        ],
    },
    {
        'id': 'net-assets', 'title': 'Statement of Changes in Net Assets',
        'subtitle': '52 weeks ended December 27, 2025',
        'rows': [
            (S, 'Unrestricted'),
            (ROW, 'Balance, beginning of year', 15.4, 14.6),
            (ROW, 'Excess of revenue over expenses', 8.2, 0.1),
            (ROW, 'Amortization of capital assets', 1.3, 1.2),
            (ROW, 'Investment in capital assets', -2.5, -1.5),
            (ROW, 'Transfers (to) from internally restricted reserves', -6.0, 1.0),
            (SUBTOT, 'Unrestricted, end of year', N, N),
            (BLANK,),
            (S, 'Invested in capital assets'),
            (ROW, 'Balance, beginning of year', 13.2, 12.9),
            (ROW, 'Investment in capital assets', 2.5, 1.5),
            (ROW, 'Amortization of capital assets', -1.3, -1.2),
            (SUBTOT, 'Invested in capital assets, end of year', N, N),
            (BLANK,),
            (S, 'Internally restricted'),
            (SUB, 'Market stabilization reserve'),
            (ROW, 'Balance, beginning of year', 30.0, 30.0),
            (ROW, 'Transfer from unrestricted', 4.0, 0.0),
            (SUBTOT, 'Market stabilization reserve, end of year', N, N),
            (SUB, 'Research reserve'),
            (ROW, 'Balance, beginning of year', 3.0, 2.5),
            (ROW, 'Transfer from unrestricted', 0.5, 0.5),
            (SUBTOT, 'Research reserve, end of year', N, N),
            (SUB, 'Flock health contingency'),
            (ROW, 'Balance, beginning of year', 4.5, 6.0),
            (ROW, 'Transfer from (to) unrestricted', 1.5, -1.5),
            (SUBTOT, 'Flock health contingency, end of year', N, N),
            (BLANK,),
            (TOT, 'Net assets, end of year', N, N),
        ],
        'metrics': [
            ('Net assets, end of year', 'Net assets, end of year'),
            ('Unrestricted', 'Unrestricted, end of year'),
            ('Market stabilization reserve', 'Market stabilization reserve, end of year'),
            ('Invested in capital assets', 'Invested in capital assets, end of year'),
        ],
        'chart': [
            ('Unrestricted', 'Unrestricted, end of year'),
            ('Capital assets', 'Invested in capital assets, end of year'),
            ('Stabilization', 'Market stabilization reserve, end of year'),
            ('Flock health', 'Flock health contingency, end of year'),
        ],
    },
    {
        'id': 'operations', 'title': 'Statement of Operations',
        'subtitle': '52 weeks ended December 27, 2025',
        'rows': [
            (S, 'Revenue'),
            (SUB, 'Levies'),
            (ROW, 'Egg producer levies', 128.4, 121.9),
            (ROW, 'Pullet producer levies', 3.6, 3.4),
            (ROW, 'Over-quota and late-payment levies', 0.9, 1.3),
            (SUBTOT, 'Levy revenue', N, N),
            (SUB, 'Programme recoveries'),
            (ROW, 'Industrial product sales to processors', 46.8, 51.2),
            (ROW, 'Cost-shared promotion recoveries', 2.1, 1.8),
            (SUBTOT, 'Programme recoveries', N, N),
            (SUB, 'Other revenue'),
            (ROW, 'Licence and quota transfer fees', 1.7, 1.5),
            (ROW, 'Investment income', 3.2, 2.6),
            (ROW, 'Other income', 0.4, 0.3),
            (SUBTOT, 'Other revenue', N, N),
            (TOT, 'Total revenue', N, N),
            (BLANK,),
            (S, 'Expenses'),
            (SUB, 'Programmes'),
            (ROW, 'Industrial Product Programme (Schedule 1)', 104.3, 113.6),
            (ROW, 'Market Development Programme (Schedule 2)', 14.6, 13.2),
            (ROW, 'Levies remitted to the national marketing agency', 38.9, 37.1),
            (ROW, 'Producer services and on-farm programmes', 6.8, 5.9),
            (ROW, 'Research funding', 2.4, 2.1),
            (SUBTOT, 'Programme expenses', N, N),
            (SUB, 'Operations'),
            (ROW, 'Administrative expenses (Schedule 3)', 9.7, 9.2),
            (ROW, 'Board and committee expenses', 1.1, 1.0),
            (ROW, 'Amortization of capital assets', 1.3, 1.2),
            (ROW, 'Regulatory and supervisory fees', 0.4, 0.4),
            (SUBTOT, 'Operating expenses', N, N),
            (TOT, 'Total expenses', N, N),
            (BLANK,),
            (SUBTOT, 'Excess of revenue over expenses from operations', N, N),
            (S, 'Other items'),
            (ROW, 'Unrealized gain (loss) on investments', 0.6, -0.3),
            (ROW, 'Gain on disposal of capital assets', 0.0, 0.1),
            (BLANK,),
            (TOT, 'Excess of revenue over expenses', N, N),
        ],
        'metrics': [
            ('Total revenue', 'Total revenue'),
            ('Total expenses', 'Total expenses'),
            ('Excess of revenue over expenses', 'Excess of revenue over expenses'),
            ('Egg producer levies', 'Egg producer levies'),
        ],
        'chart': [
            ('Levy revenue', 'Levy revenue'),
            ('Programme recoveries', 'Programme recoveries'),
            ('Programme expenses', 'Programme expenses'),
            ('Operating expenses', 'Operating expenses'),
        ],
    },
    {
        'id': 'cash-flows', 'title': 'Statement of Cash Flows',
        'subtitle': '52 weeks ended December 27, 2025',
        'rows': [
            (S, 'Operating activities'),
            (ROW, 'Excess of revenue over expenses', 8.2, 0.1),
            (SUB, 'Items not affecting cash'),
            (ROW, 'Amortization of capital assets', 1.3, 1.2),
            (ROW, 'Amortization of deferred lease inducements', -0.2, -0.2),
            (ROW, 'Unrealized (gain) loss on investments', -0.6, 0.3),
            (ROW, 'Gain on disposal of capital assets', 0.0, -0.1),
            (ROW, 'Employee future benefits expense in excess of payments', 0.2, 0.1),
            (SUBTOT, '', N, N),
            (SUB, 'Changes in non-cash working capital'),
            (ROW, 'Levies receivable', -0.7, -0.4),
            (ROW, 'Industrial product receivable', 0.7, -1.3),
            (ROW, 'Programme inventory', 0.3, -0.2),
            (ROW, 'Prepaid expenses', -0.1, 0.0),
            (ROW, 'Due from Flock Health Indemnity Trust', -0.1, 0.1),
            (ROW, 'Accounts payable and accrued liabilities', 0.6, 0.3),
            (ROW, 'Levies payable to the national marketing agency', 0.2, 0.1),
            (ROW, 'Payable to graders for industrial product', -1.2, 1.6),
            (ROW, 'Deferred revenue', 0.2, -0.1),
            (ROW, 'Producer levy refunds payable', 0.2, 0.1),
            (SUBTOT, 'Net change in working capital', N, N),
            (TOT, 'Cash provided by operating activities', N, N),
            (BLANK,),
            (S, 'Investing activities'),
            (ROW, 'Purchase of capital assets', -1.6, -1.2),
            (ROW, 'Development of intangible assets', -0.9, -0.3),
            (ROW, 'Proceeds on disposal of capital assets', 0.0, 0.1),
            (ROW, 'Purchase of investments', -18.7, -16.0),
            (ROW, 'Proceeds from maturity of investments', 14.3, 19.9),
            (TOT, 'Cash provided by (used in) investing activities', N, N),
            (SUBTOT, 'Net increase in cash and cash equivalents', N, N),
            (ROW, 'Cash and cash equivalents, beginning of year', 6.4, 2.3),
            (TOT, 'Cash and cash equivalents, end of year', N, N),
        ],
        'metrics': [
            (CASH, 'operations', 'Cash provided by operating activities'),
            (CASH, 'investing', 'Cash provided by (used in) investing activities'),
            ('Net increase in cash', 'Net increase in cash and cash equivalents'),
            ('Cash, end of year', 'Cash and cash equivalents, end of year'),
        ],
        'chart': [
            (CASH, 'Operating', 'Cash provided by operating activities'),
            (CASH, 'Investing', 'Cash provided by (used in) investing activities'),
            ('Net change', 'Net increase in cash and cash equivalents'),
            ('Cash, end of year', 'Cash and cash equivalents, end of year'),
        ],
    },
    {
        'id': 'industrial-product', 'title': 'Industrial Product Programme',
        'subtitle': '52 weeks ended December 27, 2025 · Schedule 1',
        'rows': [
            (S, 'Purchases'),
            (ROW, 'Eggs purchased from graders for breaking', 86.2, 94.8),
            (ROW, 'Price differential paid to graders', 4.1, 4.6),
            (ROW, 'Grader handling allowances', 2.3, 2.5),
            (SUBTOT, 'Purchases', N, N),
            (BLANK,),
            (S, 'Distribution'),
            (ROW, 'Freight', 5.2, 5.5),
            (ROW, 'Storage and handling', 2.1, 2.3),
            (ROW, 'Inspection and testing', 1.0, 1.0),
            (SUBTOT, 'Distribution', N, N),
            (BLANK,),
            (S, 'Administration'),
            (ROW, 'Programme staff', 1.9, 1.7),
            (ROW, 'Audit and verification', 0.8, 0.7),
            (ROW, 'Systems and reporting', 0.7, 0.5),
            (SUBTOT, 'Administration', N, N),
            (TOT, 'Total Industrial Product Programme', N, N),
        ],
        'metrics': [
            ('Programme cost', 'Total Industrial Product Programme'),
            ('Purchases', 'Purchases'),
            ('Distribution', 'Distribution'),
            ('Administration', 'Administration'),
        ],
        'chart': [
            ('Eggs purchased', 'Eggs purchased from graders for breaking'),
            ('Freight', 'Freight'),
            ('Storage', 'Storage and handling'),
            ('Administration', 'Administration'),
        ],
    },
    {
        'id': 'market-development', 'title': 'Market Development Programme',
        'subtitle': '52 weeks ended December 27, 2025 · Schedule 2',
        'rows': [
            (S, 'Promotion'),
            (ROW, 'Advertising and media', 6.4, 5.9),
            (ROW, 'Retail and food-service promotion', 2.8, 2.6),
            (ROW, 'Consumer education and recipes', 1.3, 1.1),
            (SUBTOT, 'Promotion', N, N),
            (S, 'Nutrition and community'),
            (ROW, 'School breakfast programme', 1.6, 1.4),
            (ROW, 'Events and sponsorships', 1.0, 0.9),
            (SUBTOT, 'Nutrition and community', N, N),
            (BLANK,),
            (ROW, 'Programme administration', 1.5, 1.3),
            (TOT, 'Total Market Development Programme', N, N),
        ],
        'metrics': [
            ('Programme cost', 'Total Market Development Programme'),
            ('Promotion', 'Promotion'),
            ('Nutrition and community', 'Nutrition and community'),
            ('Advertising and media', 'Advertising and media'),
        ],
        'chart': [
            ('Advertising', 'Advertising and media'),
            ('Retail promotion', 'Retail and food-service promotion'),
            ('School breakfast', 'School breakfast programme'),
            ('Administration', 'Programme administration'),
        ],
    },
    {
        'id': 'administrative', 'title': 'Administrative Expenses',
        'subtitle': '52 weeks ended December 27, 2025 · Schedule 3',
        'rows': [
            (S, 'People'),
            (ROW, 'Salaries and wages', 5.2, 4.9),
            (ROW, 'Employee benefits', 1.3, 1.2),
            (ROW, 'Training and development', 0.2, 0.2),
            (SUBTOT, 'People', N, N),
            (S, 'Premises and systems'),
            (ROW, 'Occupancy', 0.8, 0.8),
            (ROW, 'Information technology', 0.9, 0.8),
            (ROW, 'Telephone and postage', 0.1, 0.1),
            (SUBTOT, 'Premises and systems', N, N),
            (S, 'Professional and general'),
            (ROW, 'Professional fees', 0.6, 0.6),
            (ROW, 'Insurance', 0.3, 0.3),
            (ROW, 'Office and general', 0.3, 0.3),
            (SUBTOT, 'Professional and general', N, N),
            (TOT, 'Total administrative expenses', N, N),
        ],
        'metrics': [
            ('Administrative expenses', 'Total administrative expenses'),
            ('People', 'People'),
            ('Premises and systems', 'Premises and systems'),
            ('Salaries and wages', 'Salaries and wages'),
        ],
        'chart': [
            ('Salaries and wages', 'Salaries and wages'),
            ('Benefits', 'Employee benefits'),
            ('Technology', 'Information technology'),
            ('Professional fees', 'Professional fees'),
        ],
    },
    {
        'id': 'indemnity-trust', 'title': 'Flock Health Indemnity Trust',
        'subtitle': 'As at December 27, 2025 · Schedule 4',
        'rows': [
            (S, 'Assets'),
            (ROW, 'Cash held in trust', 1.9, 1.2),
            (ROW, 'Investments held in trust', 12.6, 11.4),
            (TOT, 'Total trust assets', N, N),
            (S, 'Liabilities and fund balance'),
            (ROW, 'Claims payable to producers', 0.4, 1.1),
            (ROW, 'Due to VREL', 0.3, 0.2),
            (ROW, 'Fund balance', 13.8, 11.3),
            (TOT, 'Total liabilities and fund balance', N, N),
        ],
        'metrics': [
            ('Trust assets', 'Total trust assets'),
            ('Fund balance', 'Fund balance'),
            ('Investments held', 'Investments held in trust'),
            ('Claims payable', 'Claims payable to producers'),
        ],
        'chart': [
            ('Cash', 'Cash held in trust'),
            ('Investments', 'Investments held in trust'),
            ('Claims payable', 'Claims payable to producers'),
            ('Fund balance', 'Fund balance'),
        ],
    },
]


def fill_totals(st):
    """Works out every subtotal and total of one statement; returns label -> (v25, v24)."""
    out = []
    by_label = {}
    group = [0, 0]      # ordinary rows since the last boundary
    group_n = 0
    pending = [0, 0]    # subtotals and loose rows since the last total
    loose = [0, 0]      # rows not yet inside a subtotal
    for r in st['rows']:
        kind = r[0]
        if kind in (S, BLANK):
            group, group_n = [0, 0], 0
            out.append(r)
            continue
        if kind == SUB:
            out.append(r)
            continue
        label = r[1]
        if kind == ROW:
            v = [t(r[2]), t(r[3])]
            group = [group[0] + v[0], group[1] + v[1]]
            group_n += 1
            loose = [loose[0] + v[0], loose[1] + v[1]]
        elif label in DERIVED:
            v = [0, 0]
            for k, name in DERIVED[label]:
                v = [v[0] + k * by_label[name][0], v[1] + k * by_label[name][1]]
        elif kind == SUBTOT:
            if group_n == 0:
                sys.exit('subtotal without rows above: ' + label)
            v = group
        else:
            v = [pending[0] + loose[0], pending[1] + loose[1]]
        if kind == SUBTOT:
            pending = [pending[0] + v[0], pending[1] + v[1]]
            loose = [loose[0] - group[0], loose[1] - group[1]] if label not in DERIVED else loose
            group, group_n = [0, 0], 0
        elif kind == TOT:
            pending, loose, group, group_n = [0, 0], [0, 0], [0, 0], 0
        if label:
            by_label.setdefault(label, v)
        out.append((kind, label, v[0], v[1]))
    st['filled'] = out
    st['by_label'] = by_label
    return by_label


def money(tenths):
    """Detail figure: $1,234.5, $(6.9) for a negative, an em dash for nil."""
    if tenths == 0:
        return '—'
    s = '{:,.1f}'.format(abs(tenths) / 10)
    return '$(' + s + ')' if tenths < 0 else '$' + s


def millions(tenths):
    """Headline figure: $93.5M, $(6.9)M for a negative."""
    s = '{:,.1f}'.format(abs(tenths) / 10)
    return '$(' + s + ')M' if tenths < 0 else '$' + s + 'M'


def change_text(a, b):
    """Comparison with the prior year: a percentage, or the prior figure itself where a
    percentage would mislead (a change of sign or more than doubling)."""
    if b == 0 or (a < 0) != (b < 0) or abs(a - b) >= abs(b):
        return 'vs ' + millions(b) + ' in 2024'
    return '{:.1f}% vs 2024'.format(abs(a - b) / abs(b) * 100)


def check(stmts):
    bl = {s['id']: s['by_label'] for s in stmts}
    pos, na, ops, cf = bl['position'], bl['net-assets'], bl['operations'], bl['cash-flows']
    sch = [bl['industrial-product'], bl['market-development'], bl['administrative']]
    trust = bl['indemnity-trust']

    def eq(a, b, what):
        if a != b:
            sys.exit('does not tie: %s: %r != %r' % (what, a, b))

    eq(pos['Total assets'], pos['Total liabilities and net assets'], 'balance sheet')
    eq(pos['Total net assets'], na['Net assets, end of year'], 'net assets')
    eq(ops['Excess of revenue over expenses'], na['Excess of revenue over expenses'], 'surplus')
    eq(cf['Excess of revenue over expenses'], ops['Excess of revenue over expenses'], 'cash-flow surplus')
    eq(cf['Cash and cash equivalents, end of year'], pos['Cash and cash equivalents'], 'cash end')
    eq(cf['Cash and cash equivalents, beginning of year'][0], pos['Cash and cash equivalents'][1], 'cash start')
    eq(sch[0]['Total Industrial Product Programme'], ops['Industrial Product Programme (Schedule 1)'], 'schedule 1')
    eq(sch[1]['Total Market Development Programme'], ops['Market Development Programme (Schedule 2)'], 'schedule 2')
    eq(sch[2]['Total administrative expenses'], ops['Administrative expenses (Schedule 3)'], 'schedule 3')
    eq(trust['Total trust assets'], trust['Total liabilities and fund balance'], 'trust')
    eq(trust['Due to VREL'], pos['Due from Flock Health Indemnity Trust'], 'trust balance')
    eq(pos['Unrestricted'], na['Unrestricted, end of year'], 'unrestricted')
    eq(pos['Invested in capital assets'], na['Invested in capital assets, end of year'], 'invested')
    eq(pos['Invested in capital assets'][0], pos['Capital assets (Note 6)'][0] + pos['Intangible assets — quota registry system (Note 7)'][0], 'invested = capital + intangible')
    eq(pos['Internally restricted — market stabilization reserve'], na['Market stabilization reserve, end of year'], 'stabilization')
    eq(pos['Internally restricted — research reserve'], na['Research reserve, end of year'], 'research')
    eq(pos['Internally restricted — flock health contingency'], na['Flock health contingency, end of year'], 'contingency')


def arrow_up(label, a, b):
    """The arrow of a headline figure: up for a rise, down for a fall. The dashboard has no arrow for
    an unchanged figure, so such a figure cannot be a headline: choose another."""
    if a == b:
        sys.exit('headline figure %r is unchanged from 2024: its arrow would claim a change' % label)
    return a > b


def bar_length(tenths):
    """A chart bar's length in millions: the amount's size, so that an outflow or a deficit is drawn
    as long as it is large; the formatted text beside it carries the sign."""
    return '%.1f' % (abs(tenths) / 10)


def direction(tenths):
    """Which way cash moved: provided by an activity, or used in it."""
    return 'used' if tenths < 0 else 'provided'


def cash_metric(subject, a, b):
    """Headline of a cash flow: the label names the current year's direction and the value is the
    amount's size, so a use of cash never reads as a double negative; the comparison names the
    prior year's direction when it differs."""
    label = 'Cash %s %s' % ('used in' if a < 0 else 'provided by', subject)
    if direction(a) == direction(b):
        change = change_text(abs(a), abs(b))
    else:
        change = 'vs %s %s in 2024' % (millions(abs(b)), direction(b))
    return label, millions(abs(a)), change


def cash_bar_label(name, a, b):
    """Caption of a cash-flow bar pair: the activity and each year's direction."""
    if direction(a) == direction(b):
        return '%s: cash %s' % (name, direction(a))
    return '%s: cash %s in 2025, %s in 2024' % (name, direction(a), direction(b))


def js_str(s):
    return "'" + s.replace('\\', '\\\\').replace("'", "\\'") + "'"


def emit(stmts):
    lines = []
    for st in stmts:
        bl = st['by_label']
        lines.append('          {')
        lines.append('            id: %s,' % js_str(st['id']))
        lines.append('            title: %s,' % js_str(st['title']))
        lines.append('            subtitle: %s,' % js_str(st['subtitle']))
        lines.append('            metrics: [')
        for m in st['metrics']:
            if m[0] == CASH:
                a, b = bl[m[2]]
                label, value, change = cash_metric(m[1], a, b)
            else:
                label, src = m
                a, b = bl[src]
                value, change = millions(a), change_text(a, b)
            lines.append('              { label: %s, value: %s, change: %s, up: %s },' % (
                js_str(label), js_str(value), js_str(change), 'true' if arrow_up(label, a, b) else 'false'))
        lines.append('            ],')
        lines.append('            chart: [')
        for c in st['chart']:
            if c[0] == CASH:
                a, b = bl[c[2]]
                label = cash_bar_label(c[1], a, b)
            else:
                label, src = c
                a, b = bl[src]
            lines.append('              { label: %s, v2025: %s, v2024: %s, fmt2025: %s, fmt2024: %s },' % (
                js_str(label), bar_length(a), bar_length(b), js_str(millions(a)), js_str(millions(b))))
        lines.append('            ],')
        lines.append('            detail: [')
        for r in st['filled']:
            if r[0] == BLANK:
                lines.append("              { type: 'blank' },")
            elif r[0] in (S, SUB):
                lines.append('              { type: %s, label: %s },' % (js_str(r[0]), js_str(r[1])))
            else:
                lines.append('              { type: %s, label: %s, v2025: %s, v2024: %s },' % (
                    js_str(r[0]), js_str(r[1]), js_str(money(r[2])), js_str(money(r[3]))))
        lines.append('            ],')
        lines.append('          },')
    return '\n'.join(lines)


def main():
    for st in STATEMENTS:
        fill_totals(st)
    check(STATEMENTS)
    for st in STATEMENTS:
        print('%-38s %2d rows' % (st['title'], len(st['rows'])))
    block = emit(STATEMENTS)
    with open(DATA, encoding='utf-8') as f:
        text = f.read()
    pat = re.compile(r'(/\* BEGIN STATEMENTS[^\n]*\*/\n).*?(^[ \t]*/\* END STATEMENTS \*/)', re.S | re.M)
    if not pat.search(text):
        sys.exit('markers not found in ' + DATA)
    text = pat.sub(lambda m: m.group(1) + block + '\n' + m.group(2), text)
    with open(DATA, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
