// The PostgreSQL back end over libpq: sessions of login roles, schemas as schemas,
// passwords as SCRAM verifiers with VALID UNTIL, and the account functions that
// tell an expired password from a wrong one.
#include "platform/db/Session.h"

#include "platform/db/Scram.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace platform::db {

namespace {

constexpr int kDefaultWarningDays = 7;

// Type numbers of the server's built-in types.
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kFloat4 = 700, kFloat8 = 701,
              kTimestamp = 1114, kNumeric = 1700;

using CConnHandle = std::unique_ptr<PGconn, CReleaseWith<PQfinish>>;
using CResultHandle = std::unique_ptr<PGresult, CReleaseWith<PQclear>>;
using CFreer = CReleaseWith<PQfreemem>;

int MapState(std::string_view state)
{
    static const std::pair<std::string_view, int> kCodes[] = {
        {"42P01", kTableMissing},       {"3F000", kTableMissing},     {"42703", kInvalidIdentifier},
        {"42601", kInvalidStatement},   {"42P07", kNameInUse},        {"23505", kUniqueViolation},
        {"23502", kNullNotAllowed},     {"22001", kValueTooLong},     {"22P02", kInvalidNumber},
        {"22003", kValueOutOfRange},    {"42501", kInsufficientPrivileges}, {"42883", kProcedureMissing},
        {"42710", kAccountExists},      {"40P01", kBusy},             {"55P03", kBusy},
        {"57P01", kLostConnection}};
    for (const auto& [s, code] : kCodes)
        if (s == state)
            return code;
    return kUnclassified;
}

// The connection's message without its "ERROR:" or "FATAL:" lead, on one line.
std::string Detail(PGconn* conn)
{
    std::string text = conn ? PQerrorMessage(conn) : "out of memory";
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

CDbError ResultError(PGconn* conn, const PGresult* res)
{
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    const char* primary = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const std::string message = primary ? primary : Detail(conn);
    if (PQstatus(conn) == CONNECTION_BAD)
        return CDbError(kLostConnection, "ORA-03113: the connection to the database was lost: " + message);
    return CDbError(state ? MapState(state) : kUnclassified, message);
}

// Runs a statement; throws CDbError when the server refuses it.
CResultHandle Exec(PGconn* conn, const std::string& sql, const std::vector<Oid>& types = {},
                   const std::vector<const char*>& values = {})
{
    CResultHandle res(values.empty() && types.empty()
                          ? PQexec(conn, sql.c_str())
                          : PQexecParams(conn, sql.c_str(), int(values.size()), types.data(), values.data(),
                                         nullptr, nullptr, 0));
    const ExecStatusType status = res ? PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw ResultError(conn, res.get());
    return res;
}

// The single value of a one-row query; empty for NULL.
std::optional<std::string> Single(PGconn* conn, const std::string& sql, const std::vector<std::string>& texts)
{
    std::vector<Oid> types(texts.size(), kText);
    std::vector<const char*> values;
    for (const std::string& t : texts)
        values.push_back(t.c_str());
    CResultHandle res = Exec(conn, sql, types, values);
    if (PQntuples(res.get()) != 1 || PQnfields(res.get()) != 1 || PQgetisnull(res.get(), 0, 0))
        return std::nullopt;
    return std::string(PQgetvalue(res.get(), 0, 0));
}

std::string EscapeIdentifier(PGconn* conn, const std::string& name)
{
    std::unique_ptr<char, CFreer> p(PQescapeIdentifier(conn, name.data(), name.size()));
    if (!p)
        throw CDbError(kUnclassified, Detail(conn));
    return p.get();
}

std::string EscapeLiteral(PGconn* conn, const std::string& text)
{
    std::unique_ptr<char, CFreer> p(PQescapeLiteral(conn, text.data(), text.size()));
    if (!p)
        throw CDbError(kUnclassified, Detail(conn));
    return p.get();
}

// The SCRAM verifier of the password, made here so that the password itself never
// travels in a statement.
std::string Verifier(PGconn* conn, const std::string& role, const std::string& password)
{
    std::unique_ptr<char, CFreer> p(PQencryptPasswordConn(conn, password.c_str(), role.c_str(), "scram-sha-256"));
    if (!p)
        throw CDbError(kUnclassified, "The password cannot be encrypted: " + Detail(conn));
    return p.get();
}

double ParseReal(std::string_view text, bool& ok)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    ok = ec == std::errc() && end == text.data() + text.size();
    return value;
}

// Roles are named in lower case, as the server folds names written without quotes;
// so user names are not case-sensitive, as the programs' users expect.
CConnHandle Connect(const CService& service, const std::string& user, const std::string* password)
{
    const std::string role = ToLowerAscii(user);
    std::vector<const char*> keys;
    std::vector<const char*> values;
    bool timeout = false;
    for (const auto& [key, value] : service.parameters) {
        keys.push_back(key.c_str());
        values.push_back(value.c_str());
        timeout = timeout || key == "connect_timeout";
    }
    const auto add = [&](const char* key, const char* value) {
        keys.push_back(key);
        values.push_back(value);
    };
    add("user", role.c_str());
    if (password)
        add("password", password->c_str());
    add("client_encoding", "WIN1252");
    add("application_name", "yq");
    add("options", "-c DateStyle=ISO,YMD");
    if (!timeout)
        add("connect_timeout", "10");
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // expand_dbname 0: a database name is a name, never a connection string.
    return CConnHandle(PQconnectdbParams(keys.data(), values.data(), 0));
}

bool Connected(const CConnHandle& conn)
{
    return conn && PQstatus(conn.get()) == CONNECTION_OK;
}

// A nonce of the account functions for the role and the proof of the password over
// it and the text signed with it; empty for a role they do not know.
struct CProof {
    std::string nonce;
    std::string proof;
};

std::optional<CProof> Prove(PGconn* gate, const std::string& role, const std::string& password,
                            const std::string& signedText = {})
{
    const std::optional<std::string> challenge = Single(gate, "SELECT yq_account.challenge($1)", {role});
    const std::size_t colon = challenge ? challenge->rfind(':') : std::string::npos;
    if (colon == std::string::npos)
        return std::nullopt;
    const std::string nonce = challenge->substr(colon + 1);
    std::optional<std::string> proof = ScramClientProof(password, std::string_view(*challenge).substr(0, colon),
                                                        nonce + signedText);
    if (!proof)
        return std::nullopt;
    return CProof{nonce, std::move(*proof)};
}

// What the account functions say of the role and password: kBadCredentials,
// kPasswordExpired or 0 (both right, not expired); empty when they cannot be asked.
std::optional<int> AccountState(PGconn* gate, const std::string& role, const std::string& password)
{
    try {
        const std::optional<CProof> proof = Prove(gate, role, password);
        if (!proof)
            return kBadCredentials;
        const std::optional<std::string> state =
            Single(gate, "SELECT yq_account.logon_state($1, $2, $3)", {role, proof->nonce, proof->proof});
        return state ? std::atoi(state->c_str()) : kBadCredentials;
    } catch (const CDbError&) {
        return std::nullopt;
    }
}

// Why the server refused a log-on: the gate role is asked about the account; when
// it cannot be, whether the server asked for the password at all decides.
CLogonResult ExplainRefusal(const CService& service, const std::string& role, const std::string& password,
                            bool usedPassword, const std::string& detail)
{
    const CLogonResult bad{kBadCredentials, BadCredentialsText(), false};
    const CLogonResult denied{kLogonDenied, "ORA-01045: logon denied: " + detail, false};
    CConnHandle gate = Connect(service, service.gateUser, nullptr);
    if (Connected(gate)) {
        const std::optional<int> state = AccountState(gate.get(), role, password);
        if (!state)
            return usedPassword ? bad : denied;
        if (*state == kPasswordExpired)
            return {kPasswordExpired, ExpiredText(), false};
        return *state == kBadCredentials ? bad : denied;
    }
    if (gate && (PQconnectionNeedsPassword(gate.get()) || PQconnectionUsedPassword(gate.get())))
        return usedPassword ? bad : denied;
    return {kServiceUnreachable, UnreachableText(service.name, detail), false};
}

// The warning of a session whose password expires within the policy's days.
CLogonResult ExpiryWarning(PGconn* conn)
{
    try {
        CResultHandle res = Exec(conn, "SELECT EXTRACT(EPOCH FROM rolvaliduntil)::float8, EXTRACT(EPOCH FROM now())::float8 "
                                       "FROM pg_catalog.pg_roles WHERE rolname = current_user");
        if (PQntuples(res.get()) != 1 || PQgetisnull(res.get(), 0, 0))
            return {0, {}, true};
        bool ok1 = false, ok2 = false;
        const double until = ParseReal(PQgetvalue(res.get(), 0, 0), ok1);
        const double now = ParseReal(PQgetvalue(res.get(), 0, 1), ok2);
        if (!ok1 || !ok2 || !std::isfinite(until))
            return {0, {}, true};
        int warningDays = kDefaultWarningDays;
        try {
            if (const std::optional<std::string> w = Single(conn, "SELECT warning_days FROM yq_account.policy LIMIT 1", {}))
                warningDays = std::atoi(w->c_str());
        } catch (const CDbError&) {
            // A database without the account functions warns after the default.
        }
        const auto seconds = [](double s) {
            return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(s)));
        };
        const int days = DaysUntil(seconds(until), seconds(now));
        if (days <= warningDays)
            return {kPasswordExpiring, ExpiringText(days), true};
    } catch (const CDbError&) {
        // No warning is better than no session.
    }
    return {0, {}, true};
}

// "schema.package.name" -> schema."package.name": the server's names have two parts.
std::string ProcedureName(const std::vector<std::string>& parts)
{
    if (parts.size() == 1)
        return QuoteIdentifier(Dialect::Postgres, parts[0]);
    std::string rest;
    for (std::size_t i = 1; i < parts.size(); ++i)
        rest += (i > 1 ? "." : "") + parts[i];
    return QuoteIdentifier(Dialect::Postgres, parts[0]) + "." + QuoteIdentifier(Dialect::Postgres, rest);
}

Oid PlaceholderType(const CPlaceholder& p)
{
    switch (p.type) {
    case BindType::Integer:
        return p.wide ? kInt8 : kInt4;
    case BindType::Real:
        return kFloat8;
    case BindType::Date:
        return kTimestamp;
    case BindType::Text:
        break;
    }
    return kText;
}

class CPostgresCursor : public CCursor {
public:
    CPostgresCursor(PGconn* conn, std::string text, std::vector<Oid> types)
        : m_conn(conn), m_text(std::move(text)), m_types(std::move(types))
    {
    }

    void Execute(const std::vector<CValue>& binds, bool guard) override
    {
        std::vector<std::string> texts(binds.size());
        std::vector<const char*> values(binds.size(), nullptr);
        for (std::size_t i = 0; i < binds.size(); ++i) {
            const CValue& v = binds[i];
            if (auto* n = std::get_if<std::int64_t>(&v)) {
                texts[i] = std::to_string(*n);
            } else if (auto* d = std::get_if<double>(&v)) {
                texts[i] = std::isnan(*d) ? "NaN" : std::isinf(*d) ? (*d > 0 ? "Infinity" : "-Infinity") : FormatReal(*d);
            } else if (auto* s = std::get_if<std::string>(&v)) {
                if (s->find('\0') != std::string::npos)
                    throw CDbError(kInconsistentTypes, "A text value holds a NUL character",
                                   {}, "Variable " + std::to_string(i + 1));
                texts[i] = *s;
            } else if (auto* t = std::get_if<std::tm>(&v)) {
                texts[i] = FormatDateTime(*t);
            } else {
                continue;
            }
            values[i] = texts[i].c_str();
        }
        m_result.reset();
        m_row = -1;
        m_rows = 0;
        m_changes = 0;
        if (guard)
            Exec(m_conn, "SAVEPOINT yq_statement");
        CResultHandle res(PQexecParams(m_conn, m_text.c_str(), int(values.size()), m_types.data(), values.data(),
                                       nullptr, nullptr, 0));
        const ExecStatusType status = res ? PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            CDbError error = ResultError(m_conn, res.get());
            if (guard && PQstatus(m_conn) == CONNECTION_OK) {
                // Only this statement is undone; the transaction goes on.
                PQclear(PQexec(m_conn, "ROLLBACK TO SAVEPOINT yq_statement"));
                PQclear(PQexec(m_conn, "RELEASE SAVEPOINT yq_statement"));
            }
            throw error;
        }
        if (guard)
            Exec(m_conn, "RELEASE SAVEPOINT yq_statement");
        m_rows = status == PGRES_TUPLES_OK ? PQntuples(res.get()) : 0;
        const char* tuples = PQcmdTuples(res.get());
        m_changes = status == PGRES_COMMAND_OK && tuples && *tuples ? std::atoll(tuples) : 0;
        m_result = std::move(res);
    }

    bool Fetch() override
    {
        if (!m_result || m_row >= m_rows)
            return false;
        ++m_row;
        return m_row < m_rows;
    }

    int GetColumnCount() const override { return m_result ? PQnfields(m_result.get()) : 0; }
    std::string GetColumnName(int column) const override
    {
        const char* name = m_result ? PQfname(m_result.get(), column) : nullptr;
        return name ? name : "";
    }

    CCell GetCell(int column) const override
    {
        CCell c;
        if (!m_result || m_row < 0 || m_row >= m_rows || PQgetisnull(m_result.get(), m_row, column))
            return c;
        const std::string_view text(PQgetvalue(m_result.get(), m_row, column),
                                    std::size_t(PQgetlength(m_result.get(), m_row, column)));
        c.kind = CCell::Kind::Text;
        c.text = text;
        switch (PQftype(m_result.get(), column)) {
        case kInt2:
        case kInt4:
        case kInt8: {
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), c.integer);
            if (ec == std::errc() && end == text.data() + text.size())
                c.kind = CCell::Kind::Integer;
            break;
        }
        case kFloat4:
        case kFloat8:
        case kNumeric: {
            bool ok = false;
            c.real = ParseReal(text, ok);
            if (ok)
                c.kind = CCell::Kind::Real;
            break;
        }
        case kBool:
            c.kind = CCell::Kind::Integer;
            c.integer = text == "t" ? 1 : 0;
            break;
        default:
            break;
        }
        return c;
    }

    std::int64_t GetRowsAffected() const override { return m_changes; }

private:
    PGconn* m_conn;
    std::string m_text;
    std::vector<Oid> m_types;
    CResultHandle m_result;
    int m_row{-1};
    int m_rows{0};
    std::int64_t m_changes{0};
};

// Installed by InstallAccountSupport. The functions run with their owner's rights
// (an administrator's, who may read pg_authid and alter roles); the gate role may
// call the three it needs, nobody else any of them. The password is shown by a
// SCRAM proof over a nonce that challenge issued: valid once, for a minute, so a
// proof that a log of statements records cannot be used again. A refused proof
// is logged like a refused log-on. The earlier functions, which took the
// ClientKey itself, are dropped.
constexpr const char* kAccountSupport = R"sql(
SET LOCAL client_min_messages = warning;
CREATE SCHEMA IF NOT EXISTS yq_account;
REVOKE ALL ON SCHEMA yq_account FROM PUBLIC;
GRANT USAGE ON SCHEMA yq_account TO PUBLIC;
CREATE TABLE IF NOT EXISTS yq_account.policy (life_days integer, warning_days integer NOT NULL);
INSERT INTO yq_account.policy SELECT NULL, 7 WHERE NOT EXISTS (SELECT 1 FROM yq_account.policy);
GRANT SELECT ON yq_account.policy TO PUBLIC;
CREATE TABLE IF NOT EXISTS yq_account.nonce (nonce text PRIMARY KEY, role_name text NOT NULL,
  issued timestamptz NOT NULL);
REVOKE ALL ON yq_account.nonce FROM PUBLIC;
DROP FUNCTION IF EXISTS yq_account.scram_salt(text), yq_account.proof_ok(text, text),
  yq_account.logon_state(text, text), yq_account.change_password(text, text, text);
CREATE OR REPLACE FUNCTION yq_account.secret(p_role text) RETURNS text
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $fn$
  SELECT rolpassword FROM pg_authid
   WHERE rolname = p_role AND rolcanlogin AND rolpassword LIKE 'SCRAM-SHA-256$%' $fn$;
CREATE OR REPLACE FUNCTION yq_account.xor_bytes(a bytea, b bytea) RETURNS bytea
  LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog, pg_temp AS $fn$
DECLARE r bytea := a;
BEGIN
  IF length(a) <> length(b) THEN RAISE EXCEPTION 'Byte strings of different lengths'; END IF;
  FOR i IN 0 .. length(a) - 1 LOOP
    r := set_byte(r, i, get_byte(a, i) # get_byte(b, i));
  END LOOP;
  RETURN r;
END $fn$;
-- HMAC-SHA-256 on the core sha256(), as pgcrypto may not be installed.
CREATE OR REPLACE FUNCTION yq_account.hmac_sha256(p_key bytea, p_data bytea) RETURNS bytea
  LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog, pg_temp AS $fn$
DECLARE k bytea := CASE WHEN length(p_key) > 64 THEN sha256(p_key) ELSE p_key END;
BEGIN
  k := k || decode(repeat('00', 64 - length(k)), 'hex');
  RETURN sha256(yq_account.xor_bytes(k, decode(repeat('5c', 64), 'hex')) ||
                sha256(yq_account.xor_bytes(k, decode(repeat('36', 64), 'hex')) || p_data));
END $fn$;
-- "iterations:salt:nonce" for a role that may log on with a SCRAM password, else NULL.
CREATE OR REPLACE FUNCTION yq_account.challenge(p_role text) RETURNS text
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $fn$
DECLARE
  salt text := split_part(yq_account.secret(p_role), '$', 2);
  n text := replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', '');
BEGIN
  DELETE FROM yq_account.nonce WHERE issued < now() - interval '60 seconds';
  IF salt IS NULL THEN RETURN NULL; END IF;
  INSERT INTO yq_account.nonce (nonce, role_name, issued) VALUES (n, p_role, now());
  RETURN salt || ':' || n;
END $fn$;
-- Whether the proof is the role's ClientKey XOR HMAC(StoredKey, nonce || signed) for a
-- fresh nonce issued to the role. The nonce is used up whatever the outcome.
CREATE OR REPLACE FUNCTION yq_account.proof_ok(p_role text, p_nonce text, p_proof text, p_signed text DEFAULT '')
  RETURNS boolean LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $fn$
DECLARE
  s text := yq_account.secret(p_role);
  fresh boolean;
  ok boolean := false;
  stored bytea;
  proof bytea;
BEGIN
  DELETE FROM yq_account.nonce WHERE issued < now() - interval '60 seconds';
  DELETE FROM yq_account.nonce WHERE nonce = p_nonce RETURNING role_name = p_role INTO fresh;
  IF fresh AND s IS NOT NULL AND p_proof IS NOT NULL AND p_signed IS NOT NULL THEN
    BEGIN
      stored := decode(split_part(split_part(s, '$', 3), ':', 1), 'base64');
      proof := decode(p_proof, 'base64');
      ok := length(stored) = 32 AND length(proof) = 32 AND
            sha256(yq_account.xor_bytes(proof, yq_account.hmac_sha256(stored, convert_to(p_nonce || p_signed, 'UTF8'))))
              = stored;
    EXCEPTION WHEN others THEN ok := false;
    END;
  END IF;
  IF NOT ok THEN
    RAISE LOG 'password check through yq_account failed for user "%"', p_role;
  END IF;
  RETURN ok;
END $fn$;
CREATE OR REPLACE FUNCTION yq_account.logon_state(p_role text, p_nonce text, p_proof text) RETURNS integer
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $fn$
BEGIN
  IF NOT yq_account.proof_ok(p_role, p_nonce, p_proof) THEN RETURN 1017; END IF;
  IF EXISTS (SELECT 1 FROM pg_authid WHERE rolname = p_role AND rolvaliduntil <= now()) THEN RETURN 28001; END IF;
  RETURN 0;
END $fn$;
-- The proof covers the new verifier too: a recorded call, repeated, can set no other password.
CREATE OR REPLACE FUNCTION yq_account.change_password(p_role text, p_nonce text, p_proof text, p_verifier text)
  RETURNS integer LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $fn$
DECLARE
  life integer;
  until text := 'infinity';
BEGIN
  IF NOT yq_account.proof_ok(p_role, p_nonce, p_proof, p_verifier) THEN RETURN 1017; END IF;
  IF p_verifier NOT LIKE 'SCRAM-SHA-256$%' THEN
    RAISE EXCEPTION 'The new password is not a SCRAM verifier';
  END IF;
  SELECT life_days INTO life FROM yq_account.policy LIMIT 1;
  IF life IS NOT NULL THEN
    until := to_char((now() + make_interval(days => life)) AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS') || '+00';
  END IF;
  EXECUTE format('ALTER ROLE %I PASSWORD %L VALID UNTIL %L', p_role, p_verifier, until);
  RETURN 0;
END $fn$;
REVOKE ALL ON FUNCTION yq_account.secret(text), yq_account.xor_bytes(bytea, bytea),
  yq_account.hmac_sha256(bytea, bytea), yq_account.challenge(text), yq_account.proof_ok(text, text, text, text),
  yq_account.logon_state(text, text, text), yq_account.change_password(text, text, text, text) FROM PUBLIC;
)sql";

class CPostgresSession : public CSession {
public:
    explicit CPostgresSession(CConnHandle conn) : m_conn(std::move(conn)) {}

    Dialect GetDialect() const override { return Dialect::Postgres; }

    std::unique_ptr<CCursor> Prepare(const CSqlText& sql) override
    {
        std::vector<Oid> types;
        for (const CPlaceholder& p : sql.GetPlaceholders())
            types.push_back(PlaceholderType(p));
        std::string text;
        if (std::optional<CSqlText::CCall> call = sql.GetCall()) {
            text = "CALL " + ProcedureName(call->nameParts) + "(";
            for (std::size_t i = 0; i < types.size(); ++i)
                text += (i ? ", $" : "$") + std::to_string(i + 1);
            text += ")";
        } else {
            text = sql.Translate(Dialect::Postgres);
        }
        return std::make_unique<CPostgresCursor>(m_conn.get(), std::move(text), std::move(types));
    }

    void ExecuteDirect(const std::string& sql) override { Exec(m_conn.get(), sql); }

    void InstallAccountSupport(const std::string& gateRole) override
    {
        if (!IsPlainName(gateRole))
            throw CDbError(kInvalidIdentifier, "\"" + gateRole + "\" is not a valid role name");
        const std::string gate = QuoteIdentifier(Dialect::Postgres, gateRole);
        Transaction([&] {
            // The gate may exist already, created by another database's installation.
            Exec(m_conn.get(), "DO $do$ BEGIN CREATE ROLE " + gate +
                                   " LOGIN; EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $do$");
            Exec(m_conn.get(), kAccountSupport);
            Exec(m_conn.get(), "GRANT EXECUTE ON FUNCTION yq_account.challenge(text), "
                               "yq_account.logon_state(text, text, text), "
                               "yq_account.change_password(text, text, text, text) TO " + gate);
        });
    }

    void CreateAccount(const std::string& user, const std::string& password,
                       std::optional<TimePoint> validUntil) override
    {
        const std::string role = ToLowerAscii(user);
        const std::string until = validUntil ? UtcText(*validUntil) + "+00" : "infinity";
        try {
            Exec(m_conn.get(), "CREATE ROLE " + EscapeIdentifier(m_conn.get(), role) + " LOGIN PASSWORD " +
                                   EscapeLiteral(m_conn.get(), Verifier(m_conn.get(), role, password)) +
                                   " VALID UNTIL " + EscapeLiteral(m_conn.get(), until));
        } catch (const CDbError& e) {
            if (e.GetCode() == kAccountExists)
                throw CDbError(kAccountExists, "User " + user + " already exists");
            throw;
        }
    }

    void DropAccount(const std::string& user) override
    {
        Exec(m_conn.get(), "DROP ROLE IF EXISTS " + EscapeIdentifier(m_conn.get(), ToLowerAscii(user)));
    }

    void SetPasswordPolicy(std::optional<int> lifeDays, int warningDays) override
    {
        const std::string life = lifeDays ? std::to_string(*lifeDays) : std::string();
        const std::string warning = std::to_string(warningDays);
        Exec(m_conn.get(), "UPDATE yq_account.policy SET life_days = $1::integer, warning_days = $2::integer",
             {kText, kText}, {lifeDays ? life.c_str() : nullptr, warning.c_str()});
    }

    void CreateSchema(const CSchemaDef& schema) override
    {
        if (!IsPlainName(schema.name))
            throw CDbError(kInvalidIdentifier, "\"" + schema.name + "\" is not a valid schema name");
        std::vector<std::string> texts{"CREATE SCHEMA IF NOT EXISTS " + QuoteIdentifier(Dialect::Postgres, schema.name)};
        for (const CTableDef& table : schema.tables) {
            try {
                texts.push_back(CreateTableText(Dialect::Postgres, schema.name, table));
            } catch (const std::invalid_argument& e) {
                throw CDbError(kInvalidIdentifier, e.what());
            }
        }
        Transaction([&] {
            for (const std::string& text : texts)
                Exec(m_conn.get(), text);
        });
    }

    void GrantRead(const std::string& schema, const std::string& user) override
    {
        if (!IsPlainName(schema) || !IsPlainName(user))
            throw CDbError(kInvalidIdentifier, "Invalid schema or user name");
        const std::string s = QuoteIdentifier(Dialect::Postgres, schema);
        const std::string r = QuoteIdentifier(Dialect::Postgres, user);
        Transaction([&] {
            Exec(m_conn.get(), "GRANT USAGE ON SCHEMA " + s + " TO " + r);
            Exec(m_conn.get(), "GRANT SELECT ON ALL TABLES IN SCHEMA " + s + " TO " + r);
        });
    }

    void CreateProcedure(const CProcedureDef& procedure) override
    {
        const CProcedureNames names = Checked(procedure);
        const std::vector<std::string>& parts = names.nameParts;
        std::string signature;
        for (const auto& [name, type] : procedure.parameters) {
            const char* typeText = type == ColumnType::Integer ? "integer"
                                   : type == ColumnType::Real  ? "double precision"
                                   : type == ColumnType::Date  ? "timestamp"
                                                               : "text";
            signature += (signature.empty() ? "" : ", ") + QuoteIdentifier(Dialect::Postgres, "p_" + name) + " " + typeText;
        }
        std::string body;
        for (const std::string& statement : procedure.body)
            body += CSqlText(statement).Translate(Dialect::Postgres, &names.parameters) + ";\n";
        if (body.find("$yq$") != std::string::npos)
            throw CDbError(kInvalidStatement, "A procedure body may not hold \"$yq$\"");
        Transaction([&] {
            Exec(m_conn.get(), "CREATE OR REPLACE PROCEDURE " + ProcedureName(parts) + "(" + signature +
                                   ") LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $yq$\n" +
                                   body + "$yq$");
            // Callers find the procedure by its schema; they may call it, not read the schema's tables.
            if (parts.size() > 1)
                Exec(m_conn.get(), "GRANT USAGE ON SCHEMA " + QuoteIdentifier(Dialect::Postgres, parts[0]) + " TO PUBLIC");
        });
    }

private:
    template <class F>
    void Transaction(F&& work)
    {
        Exec(m_conn.get(), "BEGIN");
        try {
            work();
        } catch (...) {
            PQclear(PQexec(m_conn.get(), "ROLLBACK"));
            throw;
        }
        Exec(m_conn.get(), "COMMIT");
    }

    CConnHandle m_conn;
};

} // namespace

std::unique_ptr<CSession> LogonPostgres(const CService& service, const std::string& user,
                                        const std::string& password, CLogonResult& result)
{
    CConnHandle conn = Connect(service, user, &password);
    if (Connected(conn)) {
        result = ExpiryWarning(conn.get());
        return std::make_unique<CPostgresSession>(std::move(conn));
    }
    const bool usedPassword = conn && PQconnectionUsedPassword(conn.get());
    const std::string detail = Detail(conn.get());
    conn.reset();
    result = ExplainRefusal(service, ToLowerAscii(user), password, usedPassword, detail);
    return nullptr;
}

CLogonResult ChangePasswordPostgres(const CService& service, const std::string& user, const std::string& oldPassword,
                                    const std::string& newPassword)
{
    const std::string role = ToLowerAscii(user);
    CConnHandle gate = Connect(service, service.gateUser, nullptr);
    if (!Connected(gate)) {
        if (gate && (PQconnectionNeedsPassword(gate.get()) || PQconnectionUsedPassword(gate.get())))
            return {kLogonDenied, "ORA-01045: passwords cannot be changed on this service: " + Detail(gate.get()), false};
        return {kServiceUnreachable, UnreachableText(service.name, Detail(gate.get())), false};
    }
    try {
        const std::string verifier = Verifier(gate.get(), role, newPassword);
        const std::optional<CProof> proof = Prove(gate.get(), role, oldPassword, verifier);
        if (!proof)
            return {kBadCredentials, BadCredentialsText(), false};
        const std::optional<std::string> state = Single(gate.get(), "SELECT yq_account.change_password($1, $2, $3, $4)",
                                                        {role, proof->nonce, proof->proof, verifier});
        if (!state || std::atoi(state->c_str()) != 0)
            return {kBadCredentials, BadCredentialsText(), false};
        return {};
    } catch (const CDbError& e) {
        return {e.GetCode(), e.GetMessage(), false};
    }
}

} // namespace platform::db
